/*
 * Runs the search for the fracture as two phases split by isFractureFound_. Picking up the tool
 * paints the ward with the X-ray picture into a texture, and dragging shows the part of it that
 * lies under the scanner. When the probe meets the fracture the scan ends, and from then on
 * touches, drags and drops go to the plaster, whose callback finishes the treatment.
 */
#include "Classes/hospital/XRay.h"

#include "Classes/hospital/Doctore_View.h"

namespace game::hospital {
namespace {

constexpr Vec2 kToolAway{-460, 400};
constexpr Vec2 kToolOnTray{195 - I5_Width, 400};
constexpr Vec2 kScannerReturn{205 - I5_Width, 400};
constexpr Vec2 kFromFinger{55, 40};
constexpr const char* kPicture = "Doctore_View_new_xray%d.png";

}  // namespace

XRay::XRay(Doctore_View& ward)
    : Treatment(ward),
      tool_(addSprite(&ward, "Doctore_View_xray_panel.png", kToolAway, 10)),
      scanner_(addSprite(&ward, "Doctore_View_xray_tools.png", kToolAway, 10)),
      window_(ward.add(std::make_shared<Sprite>(), 40)),
      probe_(addHiddenSprite(&ward, "Hidden_fire.png", kToolAway)),
      picture_(addHiddenSprite(&ward, numbered(kPicture, 1), {516, 392})),
      capture_(ward.add(RenderTexture::create(My_ScreenSize), -1)),
      fracture_(addHiddenSprite(&ward, "Puppy_arrow.png", {433, 453}, 10)),
      plaster_(ward, [this] { finish(); }) {
    scanner_->setOpacity(0);
    picture_->setRotation(-1);
    capture_->setPosition(kScreenCentre);
    // At scale 0 the window cannot be seen until the first scanAt() gives it a size.
    window_->setScale(0);
    fracture_->run(pulse(0.5f, 0.9f, 1.5f));
}

void XRay::prepare() {
    picture_->swapTexture(numbered(kPicture, globals.Character_Selected));
    complain("AW X-RAY .mp3", 1.5f, 1.0f);
}

void XRay::bringTools() {
    if (isFractureFound_) return rollTrayIn(plaster_.tool(), Plaster::kOnTray);
    rollTrayIn(tool_, kToolOnTray, {135 - I5_Width, 370});
    // The transparent scanner travels along with the tool, so it is already in place when a touch
    // swaps one for the other.
    scanner_->run(moveTo(0.5f, kToolOnTray));
}

void XRay::removeTools() {
    rollTrayOut(tool_, kToolAway);
}

void XRay::touchBegan(Vec2 point) {
    if (isFractureFound_) return plaster_.touchBegan(point);
    if (!tool_->holds(point)) return;
    ward.PickTool();
    TapButtonSound();
    hum_.playLooped("X-ray.mp3");
    // The loop starts paused, so the hum is heard only once the finger moves and drag() lets it go
    // on.
    hum_.setPaused(true);
    isScanning_ = true;
    tool_->setOpacity(0);
    // It may still be on its way in, or fading after a drop.
    scanner_->stopActions();
    scanner_->setOpacity(255);
    scanner_->setZ(50);
    ClearTexture();
}

void XRay::ClearTexture() {
    capture_->clear(kBlack);
    picture_->setVisible(true);
    capture_->paint([this](Painter& painter) {
        // The picture is drawn last, over the background and the tray. It is visible just for this
        // painting, so in the ward it is seen only through the window.
        for (Node* node : {ward.background(), ward.tray(), picture_}) painter.draw(node);
    });
    picture_->setVisible(false);
}

void XRay::drag(Vec2 point) {
    if (isFractureFound_) return plaster_.drag(point);
    ward.hideUI();
    hum_.setPaused(false);
    scanAt(point + kFromFinger);
    if (probe_->meets(fracture_)) findFracture();
}

void XRay::scanAt(Vec2 centre) {
    scanner_->setPosition(centre);
    probe_->setPosition(centre);
    // Clipping keeps the region inside the texture, and the window is centred on what is left, so
    // the picture stays in line with the ward. If a scanner 200 wide is centred at x = 50, it
    // spans -50 to 150; the region becomes 0 to 150 and the window sits at 75.
    const Rect seen = Rect::around(centre, scanner_->size()).intersection({{}, My_ScreenSize});
    window_->setPicture(capture_->texture());
    window_->setRegion(seen);
    window_->setPosition(seen.centre());
    // The negative height turns the captured picture the other way up.
    window_->setScale({1, -1});
}

void XRay::drop() {
    if (isFractureFound_) return plaster_.drop();
    hum_.stop();
    ward.PutTool();
    isScanning_ = false;
    sendScannerTo(kScannerReturn);
    // The tool reappears after 0.1 s, just as the scanner ends its glide back; touches are paused
    // for as long.
    tool_->run(sequence(delay(0.1f), fadeTo(0.01f, 255)));
    ward.pauseTouch(0.1f);
}

void XRay::findFracture() {
    ward.OutTyar();
    ward.showUI();
    fracture_->setZ(52);
    fracture_->setVisible(true);
    isScanning_ = false;
    // From here drop() serves the plaster and no longer puts the scanner away, so DoneXrayTool()
    // has to stop the hum and clear the scanner off.
    isFractureFound_ = true;
    MyEffect::ShakingJelly(scanner_, 0.2f);
    ward.disableTouch();
    after(1.5f, &XRay::DoneXrayTool);
    audio().play("A AA I HAVE FRACTURE .mp3");
}

void XRay::DoneXrayTool() {
    hum_.stop();
    sendScannerTo(kParked);
    park(probe_);
    fracture_->setPosition({1500, 1500});
    ward.after(1.0f, &Doctore_View::ComeTray);
}

void XRay::sendScannerTo(Vec2 place) {
    scanner_->run(sequence(moveTo(0.1f, place), fadeTo(0.01f, 0)));
    window_->run(moveTo(0.1f, kParked));
}

}  // namespace game::hospital

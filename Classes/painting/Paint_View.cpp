/*
 * Runs the plaster painting screen: a strip of tools, a drawer for each of the first three, and a
 * plaster that takes paint, a fill colour and stickers. The chosen tool decides what a touch on
 * the scene does, while the drawers' callbacks set colours or add stickers. Leaving by the done
 * button or the back key goes through finish, which captures the scene, cuts out the plaster,
 * saves it and pops the scene.
 */
#include "Classes/painting/Paint_View.h"

#include <tuple>

#include "Classes/app/GoogleAnalytics.h"
#include "Classes/toolkit/Camera.h"
#include "Classes/toolkit/MaskNode.h"
#include "Classes/toolkit/Navigation.h"
#include "engine/files/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace game::painting {
namespace {

const Route kRoute{SceneId::Painting, Paint_View::scene};

constexpr const char* kPlainButton = "DressUpcircle-button.png";
constexpr const char* kChosenButton = "DressUpcircle-button_01.png";
constexpr Vec2 kArmPlace{707, 417};
constexpr Vec2 kPlasterPlace{690, 394};

}  // namespace

Paint_View::Paint_View() {
    announceScreen("Larkmeadow_HospitalView");
    GoogleAnalytics::sendScreen("Larkmeadow_Paintview");
    setKeypadEnabled(true);
    setTouchEnabled(true);
    demoClass::setMultiTouchOn(true);
    setTag(10);

    addSprite(this, "Doctore_View_backgrounds_ipad.png", kScreenCentre);
    addToolStrip();
    addArm();
    doneButton_ = addSprite(this, "Paint_done.png", {942, 658}, 20);
    // The brush and the stickers both take the plaster, so addArm has to come first. The drawers
    // and buttons must exist before choose at the end.
    brush_.emplace(*this, plaster_);
    stickers_.emplace(*this, plaster_);
    AllScroll();

    audio().play("TIME TO PAINT THE PLASTER .mp3");
    choose(kBrush);
}

void Paint_View::addToolStrip() {
    stripBacking_ = addSprite(this, "Paint_panel_02.png", {100 - I5_Width, 415});
    strip_ = add(MenuPanel::create());
    for (Tool tool : {kBrush, kFill, kStickers, kCamera, kReset}) {
        MenuItem* button = strip_->addItem(kPlainButton, {}, std::bind_front(&Paint_View::Menu_Action, this), tool);
        button->setPressedPicture(kChosenButton);
        addSprite(button, numbered("Pain_main_tool_%d.png", tool), button->size() / 2)->setScale(0.8f);
        toolButtons_.push_back(button);
    }
    strip_->alignVertically(3);
    strip_->setPosition({100 - I5_Width, 418});
}

// Paint and stickers lie between the plaster and a second arm with a plaster-shaped hole, which hides what strays.
void Paint_View::addArm() {
    const int patient = globals.Character_Selected;
    Sprite* arm = addSprite(this, numbered("Paint_painthand_01_%d.png", patient), kArmPlace, 2);
    addSprite(this, numbered("painthand_01_blank%d.png", patient), kArmPlace, 13);
    plaster_ = addSprite(this, "Paint_pato.png", kPlasterPlace, 14);

    const auto hole = Sprite::create("Paint_pato.png");
    hole->setPosition(kPlasterPlace);
    // At 17 the masked arm covers the paint canvas, which shares depth 14 with the plaster.
    add(MaskNode::createMaskForObject(arm->shared_from_this(), hole), 17)->mask();
}

void Paint_View::AllScroll() {
    // The order must match the values of kBrush, kFill and kStickers, which are used as indexes
    // into this array.
    drawers_ = {Drawer::ofCrayons(this, std::bind_front(&Paint_View::Color_Action, this)),
                Drawer::ofFills(this, std::bind_front(&Paint_View::ColorDoll_Action, this)),
                Drawer::ofStickers(this, std::bind_front(&Paint_View::Sticker_Action, this))};
}

void Paint_View::Menu_Action(MenuItem* button) {
    if (isLocked_) return;
    // Pressing any tool button ends the magic pen, even the brush's own. The brush goes on with
    // the last colour it had.
    brush_->endMagic();
    const auto tool = static_cast<Tool>(button->tag());
    choose(tool);
    if (tool == kCamera) takePhoto(button);
    if (tool == kReset) wipe();
}

// Locks the strip for a second while one drawer closes and another opens. For the camera and the
// reset button, all three drawers close.
void Paint_View::choose(Tool tool) {
    lock(1.0f);
    TapButtonSound();
    for (Tool owner : {kBrush, kFill, kStickers}) {
        if (owner != tool) drawers_[owner].close();
    }
    if (tool <= kStickers) drawers_[tool].open(tool == kFill ? 0.2f : 1.0f);
    // The camera does not become the current tool, so after a photo the brush still paints if it
    // was chosen before. Reset does become it, and touches then neither paint nor move stickers
    // until another tool is picked.
    if (tool != kCamera) tool_ = tool;
    for (MenuItem* button : toolButtons_)
        button->setNormalPicture(button->tag() == tool_ ? kChosenButton : kPlainButton);
}

void Paint_View::Color_Action(MenuItem* item) {
    brush_->endMagic();
    // Items that are fully transparent still receive taps, so they are turned away here.
    if (item->opacity() == 0) return;
    if (drawers_[kBrush].isArrow(item)) return turnPage(drawers_[kBrush], item, 0.3f);
    if (item->tag() == kMagicPenTag) {
        brush_->startMagic();
    } else {
        brush_->setColour(crayonColour(item->tag()));
    }
    audio().play("color tap.mp3");
    highlightCrayon(drawers_[kBrush], item);
}

void Paint_View::ColorDoll_Action(MenuItem* item) {
    if (drawers_[kFill].isArrow(item)) return turnPage(drawers_[kFill], item, 0.3f);
    audio().play("color tap.mp3");
    plaster_->setColour(fillColour(item->tag()));
    highlightFill(drawers_[kFill], item);
}

void Paint_View::Sticker_Action(MenuItem* item) {
    if (drawers_[kStickers].isArrow(item)) return turnPage(drawers_[kStickers], item, 0.5f);
    TapButtonSound();
    tool_ = kStickers;
    // Turns the tag into a number that starts at 1: the item tagged kFirstStickerTag adds sticker
    // 1.
    stickers_->add(item->tag() - kFirstStickerTag + 1);
}

void Paint_View::turnPage(Drawer& drawer, MenuItem* arrow, float lockSeconds) {
    // An arrow does nothing during a lock, so quick taps cannot start a second turn before the
    // first has had its time.
    if (isLocked_ || !PageArrows::isUsable(arrow)) return;
    lock(lockSeconds);
    TapButtonSound();
    drawer.turnPage(arrow);
}

// Menu_Action and turnPage respect this lock. onTouches does not look at it, so painting goes on
// meanwhile.
void Paint_View::lock(float seconds) {
    isLocked_ = true;
    after(seconds, &Paint_View::ManageTouch);
}

void Paint_View::takePhoto(MenuItem* button) {
    pressShutter(button);
    const std::array<Node*, 3> controls = {stripBacking_, strip_, doneButton_};
    // The controls are hidden just for the capture and come back before the picture is sent on.
    // The drawers were already told to close by choose.
    for (Node* control : controls) control->setVisible(false);
    const auto photo = capture();
    for (Node* control : controls) control->setVisible(true);
    sendToGallery(*photo);
}

void Paint_View::wipe() {
    brush_->wipe();
    plaster_->setColour(kWhite);
    stickers_->removeAll();
}

void Paint_View::onTouches(TouchPhase phase, Touches touches) {
    const Vec2 point = fromCanvas(touches.front().point);
    switch (phase) {
        case TouchPhase::Began:
            // A touch that a sticker takes goes no further, so a sticker lying over the done
            // button can be grabbed without leaving the screen.
            if (tool_ == kStickers && stickers_->touchesBegan(point, touches)) return;
            if (tool_ == kBrush) brush_->press();
            if (doneButton_->holds(point)) pressDone();
            return;
        case TouchPhase::Moved:
            if (tool_ == kBrush) brush_->stroke(touches.front());
            if (tool_ == kStickers) stickers_->touchesMoved(point, touches);
            return;
        case TouchPhase::Ended:
            // Both are told whatever the tool is, since the tool may have changed while the finger
            // was down.
            brush_->lift();
            stickers_->touchEnded();
            return;
        case TouchPhase::Cancelled:
            // A loop left paused would start up when the game comes back to the foreground.
            brush_->lift();
            return;
    }
}

void Paint_View::pressDone() {
    audio().stopAllEffects();
    TapButtonSound();
    // Touches are switched off before finish, so a second tap cannot save and pop again.
    setTouchEnabled(false);
    MyEffect::SimpleJelly(doneButton_, 0.2f);
    finish();
}

void Paint_View::backKey() {
    // finish sets this to 0, so the key works only while painting is marked as in progress.
    if (globals.painton != 1) return;
    setKeypadEnabled(false);
    audio().stopAllEffects();
    stopActions();
    cancelTimers();
    finish();
}

// It cannot run twice: no input is delivered once the scene has asked to be popped.
void Paint_View::finish() {
    globals.painton = 0;
    const auto picture = capture();
    // The plaster is cut from the capture itself, so it does not depend on this copy.
    std::ignore = picture->save(kCaptureFile, RenderTexture::Alpha::Drop);
    maskedSpriteWithSprite(picture.get(), plaster_, 0, 0);
}

// Draws the whole scene into a texture of screen size, including whatever controls are visible at
// the time.
std::shared_ptr<RenderTexture> Paint_View::capture() {
    auto picture = RenderTexture::create(My_ScreenSize);
    picture->setPosition(kScreenCentre);
    picture->paint([this](Painter& painter) { painter.draw(this); });
    return picture;
}

// Cuts the mask's shape out of the picture, saves it, and also marks the painting as done and pops
// the scene. A caller that wants just the cut-out gets those effects too.
std::shared_ptr<Sprite> Paint_View::maskedSpriteWithSprite(Sprite* picture, Sprite* mask, float offsetX,
                                                           float offsetY) {
    const Vec2 picturePlace = picture->position();
    // Brings the lower corner of the mask's box to the origin of the small texture. With a picture
    // of 1024 by 768 and a corner at (600, 300), the centre goes to (-88, 84), so picture point
    // (600, 300) lands on (0, 0).
    picture->setPosition(picture->size() / 2 - mask->box().min + Vec2{-offsetX, offsetY});
    // The picture is multiplied by the alpha already in the target, and the old content is
    // dropped. The shape must therefore be drawn first, with a blend that writes its alpha
    // unchanged.
    picture->setBlend({BlendFactor::DestinationAlpha, BlendFactor::Zero});
    Sprite shape(mask->texture());
    shape.setPosition(mask->size() / 2);
    shape.setBlend({BlendFactor::One, BlendFactor::Zero});
    shape.setSampling(Sampling::Nearest);
    textures().clear();

    const auto cut = RenderTexture::create(mask->size());
    cut->paint([&](Painter& painter) {
        painter.draw(&shape);
        painter.draw(picture);
    });
    cut->setPosition(mask->position());
    cut->setZ(50);
    // The picture belongs to the caller, so its place is put back after the drawing.
    picture->setPosition(picturePlace);

    const std::string file = numbered("Photo_click_%d.png", settings().getInt("Photo_main"));
    // Alpha is kept so that the area around the plaster stays transparent. A failed save is
    // recorded in the flag, but the scene is still marked as done and popped.
    globals.isPlasterSaved = cut->save(file, RenderTexture::Alpha::Keep);
    globals.DonePaint = true;
    director().pop();
    return cut;
}

}  // namespace game::painting

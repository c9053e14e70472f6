/*
 * Takes the plaster from the tray to the arm, opens the painting scene and shows the painted
 * result. Dragging the tool onto the marker calls putOn, and half a second later OpenPaintView
 * pushes the painting. From construction on, ChangePato_Texture checks globals.DonePaint every
 * frame; the first time it is set, the watch ends, the arm is updated and onPainted_ is called.
 */
#include "Classes/hospital/Plaster.h"

#include "Classes/hospital/Doctore_View.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

namespace game::hospital {

Plaster::Plaster(Doctore_View& ward, std::function<void()> onPainted)
    : ScenePart(ward),
      ward(ward),
      onPainted_(std::move(onPainted)),
      tool_(addSprite(&ward, "Paint_painthand_panel.png", {-460, 400}, 20)),
      onArm_(addSprite(&ward, "Paint_painthand_02.png", {438, 447}, 10)) {
    tool_->setRotation(-60);
    onArm_->setScale({1.2f, 1});
    onArm_->setOpacity(0);
    // The last visit may have been left in the very frame in which its painting was done.
    globals.DonePaint = false;
    everyFrame(&Plaster::ChangePato_Texture);
}

void Plaster::touchBegan(Vec2 point) {
    if (!tool_->holds(point)) return;
    ward.hideUI();
    ward.hint()->HideHint();
    TapButtonSound();
    isHeld_ = true;
    ward.markers()->Indication(kTargetMarker, {438, 457});
}

void Plaster::drag(Vec2 point) {
    tool_->setPosition(point + Vec2{0, 180});
    if (tool_->meets(ward.markers()->marker(kTargetMarker))) putOn();
}

void Plaster::drop() {
    isHeld_ = false;
    tool_->run(moveTo(0.1f, kOnTray));
    ward.pauseTouch(0.1f);
    ward.markers()->IndicationHide(kTargetMarker);
}

void Plaster::putOn() {
    isHeld_ = false;
    // If it was snatched while the tray rolled in, that move would bring it back within reach.
    tool_->stopActions();
    tool_->setOpacity(0);
    park(tool_);
    onArm_->setOpacity(255);
    audio().play("new plaster joint put.mp3");
    ward.markers()->IndicationHide(kTargetMarker);
    after(0.5f, &Plaster::OpenPaintView);
    ward.pauseTouch(0.5f);
    ward.OutTyar();
}

void Plaster::OpenPaintView() {
    ward.run(soundAfter(0.3f, "pop up open.mp3", 3));
    // Pushed on top of the ward rather than replacing it, so this object is still there to see
    // DonePaint afterwards.
    director().push([] {
        // Set before the scene is built, so the value is in place during the building.
        globals.painton = 1;
        return ProgressInOutTransition::create(0.9f, buildScene(SceneId::Painting));
    });
}

void Plaster::ChangePato_Texture() {
    if (!globals.DonePaint) return;
    globals.DonePaint = false;
    cancel(&Plaster::ChangePato_Texture);
    onArm_->setRotation(8);
    onArm_->setScaleX(1.3f);
    onArm_->setPosition({440, 448});
    audio().play("AW THAT'S VERY NICE.mp3");
    // The painting is read from a fixed file name, so a cached picture from an earlier one could
    // be shown if the cache were not cleared before the swap.
    textures().clear();
    if (globals.isPlasterSaved) onArm_->swapTexture(files().writablePath("Photo_click_0.png"));
    onPainted_();
    ward.after(0.1f, &Doctore_View::Appriciation);
}

}  // namespace game::hospital

/*
 * Has a tool carried from the tray to a target on the patient, then hands the touches to a pop-up
 * whose contents the derived class supplies. isOpen_ splits touchBegan(), drag() and drop() into
 * these two stages. held_ is the tool in the first and whatever the derived class holds in the
 * second; while it is null, no drag is under way.
 */
#include "Classes/hospital/CloseUp.h"

#include <utility>

#include "Classes/hospital/Doctore_View.h"

namespace game::hospital {

CloseUp::CloseUp(Doctore_View& ward, const Setup& setup)
    : Treatment(ward), setup_(setup), tool_(addSprite(&ward, setup.toolPicture, setup.away, 10)) {}

void CloseUp::touchBegan(Vec2 point) {
    if (!isOpen_) {
        if (tool_->holds(point)) pickTool();
    } else if (!press(point) && closeButton_->holds(point)) {
        close();
        TapButtonSound();
        MyEffect::SmartJelly(closeButton_, 0.3f, 0);
    }
}

void CloseUp::pickTool() {
    TapButtonSound();
    hold(tool_);
    ward.markers()->Indication(kTargetMarker, setup_.target);
    ward.PickTool();
}

void CloseUp::drag(Vec2 point) {
    if (isOpen_) return carry(point);
    tool_->setPosition(point + Vec2{0, setup_.aboveFinger});
    if (toolTip()->meets(ward.markers()->marker(kTargetMarker))) open();
}

void CloseUp::drop() {
    // Cleared first, so isDragging() is already false when letGo() runs, and letGo() is free to
    // hold something again.
    Sprite* thing = std::exchange(held_, nullptr);
    if (isOpen_) return letGo(thing);
    ward.markers()->IndicationHide(kTargetMarker);
    tool_->run(moveTo(setup_.secondsBackAfterMiss, setup_.onTray));
    toolMissed();
    ward.PutTool();
}

bool CloseUp::takeBackKey() {
    if (!isOpen_) return false;
    // After its last step the pop-up is about to close by itself.
    if (isDone()) return true;
    logDebug("{}", setup_.backKeyLog);
    // Makes the next open() call build() in place of reopen().
    isBuilt_ = false;
    close();
    return true;
}

void CloseUp::open() {
    ward.hideUI();
    ward.markers()->IndicationHide(kTargetMarker);
    // The finger is still down, but with nothing held the ward passes on neither its moves nor its
    // lifting, so drop() doesn't treat this as a miss.
    hold(nullptr);
    isOpen_ = true;
    if (std::exchange(isBuilt_, true)) return reopen();
    build();
    ward.run(soundAfter(0.3f, "pop up open.mp3", 3));
}

// Doesn't shrink the pop-up itself. Only shrinkAway() does that and clears isOpen_, so the derived
// class has to call it.
void CloseUp::close() {
    breakOff();
    playClosingSound();
    ward.hint()->HideHint();
    ward.pointAtTray();
}

Layer* CloseUp::newPopUp(int z) {
    // The old close button goes with its layer, so a rebuilt pop-up needs addCloseButton() again.
    if (popUp_) popUp_->removeFromParent();
    popUp_ = ward.add(Layer::create(), z);
    popUp_->setScale(0);
    addDimmer(popUp_);
    springOpen();
    return popUp_;
}

void CloseUp::addCloseButton(Vec2 position, int z) {
    closeButton_ = addSprite(popUp_, "Paint_Close.png", position, z);
}

void CloseUp::springOpen() {
    // It may still be closing, which ends by carrying it off the canvas.
    popUp_->stopActions();
    popUp_->setPosition({0, 0});
    popUp_->run(throb(0.3f, 1.1f, 1));
}

void CloseUp::shrinkAway() {
    ward.showUI();
    isOpen_ = false;
    hold(nullptr);
    ward.after(1.3f, &Doctore_View::ManageTouch);
    // Were it still springing open, that would outlast the shrinking.
    runInstead(popUp_, throb(0.2f, 1.1f, 0));
    // Runs beside the shrinking and must be started after it, because runInstead() ends whatever
    // is running. The layer is off the canvas after 0.7 seconds, before touch returns at 1.3.
    popUp_->run(sequence(delay(0.5f), moveTo(0.2f, {1200, 0})));
    tool_->run(moveTo(setup_.secondsBackAfterClosing, setup_.onTray));
}

void CloseUp::playClosingSound() {
    ward.run(soundAfter(0.2f, "pop up close.mp3", 3));
}

void CloseUp::pointAt(Vec2 point) {
    ward.hint()->BlinkHint(point, 0.7f);
}

void CloseUp::beckon(Sprite* thing) {
    runInstead(thing, pulse(0.2f, 0.9f, 1));
}

}  // namespace game::hospital

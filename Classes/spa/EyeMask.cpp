/*
 * Runs the eye mask through the steps Closed, Laying, Resting, Clearing and Done. Carrying the
 * tool to the drop marker opens the close-up, each slice is dragged to a free eye, a clock runs
 * during Resting, and taps then clear the eyes. The number of eyes with an eye_slice picks the
 * next slice, starts the clock at two and, back at zero, ends the treatment. resetCucumber() puts
 * sprites, timers and step back to Closed.
 */
#include "Classes/spa/EyeMask.h"

#include <algorithm>

#include "Classes/spa/SpaView.h"

namespace game::spa {
namespace {

constexpr Vec2 kOnTray{276, 270};
// Local to the close-up's layer, which hangs 70 low, so the clock is drawn at 622 - 70 = 552.
constexpr Vec2 kClock{237, 622};
constexpr Vec2 kLift{0, 100};
constexpr float kMarkerScale = 0.5f;

}  // namespace

// The first slice starts off to the left and slides in with the tray; the second waits at scale 0
// until lay() has placed the first. A marker is what a slice or a tap has to hit, while point is
// where the slice comes to rest.
EyeMask::EyeMask(SpaView& spa)
    : Treatment(spa, kCucumber),
      slices_{{{addSprite(&spa, "SpaView_Tool2.png", {-276, 270}, kCloseUpZ), nullptr},
               {addShrunkSprite(&spa, "Spaview_picle_01.png", kOnTray, kCloseUpZ), nullptr}}},
      eyes_{{{.marker = addMarker(&spa, {481, 414}, kMarkerScale), .point = {473, 415}, .wayOut = {-208, 530}},
             {.marker = addMarker(&spa, {648, 411}, kMarkerScale), .point = {656, 418}, .wayOut = {1224, 536}}}},
      popup_clock(addShrunkSprite(spa.closeUp().layer(), "Spaview_clock_01.png", kClock, kCloseUpZ)),
      popup_clock_hand(addShrunkSprite(spa.closeUp().layer(), "Spaview_clockTick.png", kClock, kCloseUpZ)) {
    for (Slice& slice : slices_)
        slice.eye_cucumber = addShrunkSprite(&spa, "Spaview_picle_eye.png", {273, 230}, kCloseUpZ);
    popup_clock_hand->setAnchor({0.75f, 0.15f});
}

void EyeMask::request() {
    spa.dropMarker()->setPosition({488, 583});
    spa.playAside(2.0f, "AA HA EYEMASK.mp3", 3.0f);
}

void EyeMask::touchBegan(Vec2 point) {
    if (pickTool(point)) {
        tool()->stopActions();
        spa.dropMarker()->setPosition({480, 620});
        spa.dropMarker()->setVisible(true);
    } else if (step_ == Step::Laying) {
        takeSlice(point);
    } else if (step_ == Step::Clearing) {
        for (Eye& eye : eyes_) {
            if (eye.marker->holds(point)) clear(eye);
        }
    }
}

void EyeMask::touchMoved(Vec2 point) {
    if (isToolHeld()) {
        carryTool(point);
        if (tool()->meets(spa.dropMarker())) open();
    } else if (slice_in_hand && step_ == Step::Laying) {
        // The slices are laid in order, so the count of covered eyes says which one is next.
        const int next = coveredEyes();
        if (next == std::ssize(slices_)) {
            startClock();
        } else if (slices_[next].isTaken()) {
            dragSlice(slices_[next], point);
        }
    }
}

void EyeMask::touchEnded() {
    if (isToolHeld()) {
        dropToolShortOf(spa.dropMarker());
        returnToolTo(atLeft(178, 386));
    } else if (step_ == Step::Laying) {
        returnLooseSlice();
    } else if (step_ == Step::Clearing && coveredEyes() == 0) {
        complete();
    }
}

void EyeMask::open() {
    useUpTool();
    step_ = Step::Laying;
    spa.enterCloseUp(Popup::EyeMask);
    spa.closeUp().openOnFace(spa.currentCat(), 0.5f);
    runInstead(spa.closeUp().tray(), moveTo(0.7f, {219, 254}));
    runInstead(slices_[0].onTray, moveTo(0.7f, kOnTray));
    spa.tray().takeAway(kCucumber, 0.7f);
}

void EyeMask::takeSlice(Vec2 point) {
    for (const Slice& slice : slices_) {
        // A slice that was let go takes 0.5 s to glide back, and cannot be taken again until it
        // has arrived.
        if (slice.isTaken() || !slice.onTray->holds(point) || isBusy(slice.eye_cucumber)) continue;
        TapButtonSound();
        slice.onTray->setScale(0);
        slice.onTray->setVisible(false);
        slice.eye_cucumber->setScale(1);
        slice_in_hand = true;
        return;
    }
}

void EyeMask::dragSlice(const Slice& slice, Vec2 finger) {
    slice.eye_cucumber->setPosition(finger + kLift);
    spa.hideUI();
    showEyeMarkers(true);
    for (Eye& eye : eyes_) {
        // The slice is tested where it is drawn, 100 above the finger, and either slice may go on
        // either eye.
        if (!eye.eye_slice && slice.eye_cucumber->meets(eye.marker)) return lay(slice, eye);
    }
}

void EyeMask::lay(const Slice& slice, Eye& eye) {
    showEyeMarkers(false);
    spa.closeUp().showFace(spa.currentCat(), CloseUp::Face::Resting);
    audio().play("Cucumber put.mp3");
    shrinkAway(eye.marker);
    // For the eye at {473, 415} the slice goes to {473, 515} first, then drops while it turns. It
    // is busy for 0.2 + 1.0 = 1.2 s, which keeps returnLooseSlice() off it.
    slice.eye_cucumber->run(
        sequence(moveTo(0.2f, eye.point + kLift), spawn(rotateBy(1.0f, 250), moveTo(0.2f, eye.point))));
    eye.eye_slice = slice.eye_cucumber;
    // Only the first slice clears the flag. After the second it stays true, so the next move still
    // enters the Laying branch of touchMoved(), counts two covered eyes and starts the clock.
    if (coveredEyes() == 1) {
        slices_[1].onTray->run(scaleTo(0.2f, 1));
        slice_in_hand = false;
    }
}

void EyeMask::returnLooseSlice() {
    for (const Slice& slice : slices_) {
        const bool isAtAnEye =
            std::ranges::any_of(eyes_, [&](const Eye& eye) { return slice.eye_cucumber->meets(eye.marker); });
        // Passes over a slice that is at an eye, one still on the tray, whose eye_cucumber is at
        // scale 0, and one in motion.
        if (isAtAnEye || slice.eye_cucumber->scale().x == 0 || isBusy(slice.eye_cucumber)) continue;
        showEyeMarkers(false);
        slice.onTray->setScale(1);
        slice.onTray->setVisible(true);
        slice.eye_cucumber->setScale(0);
        slice.eye_cucumber->run(moveTo(0.5f, {267, 225}));
        return;
    }
}

void EyeMask::startClock() {
    // Leaving Laying keeps later moves from starting the clock again. The hand and the ticking run
    // for 5 s, and clearing begins at 6 s.
    step_ = Step::Resting;
    spa.voice().say(Line::LeaveItOn);
    spa.closeUp().tray()->run(moveTo(0.7f, atLeft(-219, 174)));
    popup_clock->setScale(1);
    popup_clock_hand->setScale(1);
    popup_clock->run(repeat(12, throb(0.2f, 0.9f, 1)));
    popup_clock_hand->run(rotateTo(5.0f, 5 * 360));
    every(0.7f, &EyeMask::playClockSnd);
    restart(5.0f, &EyeMask::stopClockSnd);
    after(6.0f, &EyeMask::CucumberOutTime);
}

void EyeMask::playClockSnd() {
    audio().play("Time clock.mp3");
}

void EyeMask::stopClockSnd() {
    cancel(&EyeMask::playClockSnd);
}

void EyeMask::CucumberOutTime() {
    step_ = Step::Clearing;
    slice_in_hand = false;
    shrinkAway(popup_clock);
    shrinkAway(popup_clock_hand);
    showEyeMarkers(true);
    for (const Eye& eye : eyes_) {
        // lay() shrank the markers, and touchBegan() tests taps against them, so they need their
        // size back as well as their visibility.
        eye.marker->setScale(kMarkerScale);
        eye.marker->run(markerPulse());
    }
}

void EyeMask::clear(Eye& eye) {
    audio().play("Cucumber pick out.mp3");
    eye.eye_slice->run(moveTo(0.3f, eye.wayOut));
    eye.eye_slice = nullptr;
    shrinkAway(eye.marker);
}

void EyeMask::complete() {
    step_ = Step::Done;
    // The tray is shared with the leg wax; LegWax::pull() makes it visible again.
    spa.closeUp().tray()->setVisible(false);
    spa.finishFacial(Line::LoveTheEyeMask);
}

void EyeMask::resetCucumber() {
    startOver(0.48f, 0.5f);
    step_ = Step::Closed;
    slice_in_hand = false;

    stopClockSnd();
    // Left pending, this timer would switch to Clearing after the reset, when neither eye has a
    // slice for clear() to move.
    cancel(&EyeMask::CucumberOutTime);
    shrinkAway(popup_clock);
    shrinkAway(popup_clock_hand);

    spa.closeUp().showFace(spa.currentCat(), CloseUp::Face::Worried);
    spa.closeUp().close(0.5f);
    runInstead(spa.closeUp().tray(), moveTo(0.7f, atLeft(-219, 254)));

    runInstead(slices_[0].onTray, moveTo(0.7f, atLeft(-276, 270)));
    slices_[0].onTray->setScale(1);
    runInstead(slices_[1].onTray, moveTo(0.7f, atLeft(276, 270)));
    slices_[1].onTray->setScale(0);
    for (const Slice& slice : slices_) {
        // isTaken() reads visibility and not scale, so this is what puts both slices back on the
        // tray.
        slice.onTray->setVisible(true);
        shrinkAway(slice.eye_cucumber);
        slice.eye_cucumber->setPosition(atLeft(267, 305));
    }

    showEyeMarkers(false);
    for (Eye& eye : eyes_) {
        eye.eye_slice = nullptr;
        eye.marker->setScale(kMarkerScale);
    }
}

void EyeMask::showEyeMarkers(bool visible) {
    for (const Eye& eye : eyes_) eye.marker->setVisible(visible);
}

int EyeMask::coveredEyes() const {
    return static_cast<int>(std::ranges::count_if(eyes_, [](const Eye& eye) { return eye.eye_slice != nullptr; }));
}

}  // namespace game::spa

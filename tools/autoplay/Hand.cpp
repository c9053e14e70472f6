/*
 * Turns the player's gestures into touches on the headless game, stepping game time one frame at a
 * time. Presses and moves store the clamped point in finger_, from which the next slide or lift
 * goes on. Hand::wait also takes the screenshots that fall due.
 */
#include "tools/autoplay/Hand.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace autoplay {

using harness::kFrameSeconds;

Vec2 onCanvas(Vec2 point) {
    // Rounds before clamping: on a canvas 1024 wide, 1023.7 becomes 1024 and then 1023, the last
    // point inside.
    return {std::clamp(std::round(point.x), 0.0f, game::My_ScreenSize.x - 1),
            std::clamp(std::round(point.y), 0.0f, game::My_ScreenSize.y - 1)};
}

void Hand::wait(double seconds) {
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
        game_.wait(kFrameSeconds);
        photographIfDue();
    }
}

bool Hand::waitUntil(const Condition& condition, double patience) {
    const double deadline = game_.now() + patience;
    // The condition is asked before the deadline, so it is looked at once even with no patience,
    // and success at the last look counts.
    while (!condition()) {
        if (game_.now() >= deadline) return false;
        wait(0.1);
    }
    return true;
}

void Hand::letSayingEnd() {
    if (patience_ > 0) waitUntil([this] { return !game_.audio().isSaying(); }, patience_);
}

void Hand::lookAtNewScene() {
    if (patience_ > 0) wait(1);
}

void Hand::tap(Vec2 point) {
    letSayingEnd();
    game_.tap(onCanvas(point));
}

void Hand::press(Vec2 point) {
    letSayingEnd();
    game_.down(finger_ = onCanvas(point));
    wait(kFrameSeconds);
    // Waits again, because the press itself may have set off something to listen to.
    letSayingEnd();
}

void Hand::slideTo(Vec2 point, double seconds) {
    // A copy is needed, since moveTo changes finger_ at every step.
    const Vec2 from = finger_;
    const long frames = std::max(1L, std::lround(seconds / kFrameSeconds));
    for (long frame = 1; frame <= frames; ++frame) moveTo(lerp(from, point, static_cast<float>(frame) / frames));
}

void Hand::rub(Vec2 point, int moves, float reach) {
    for (int move = 0; move < moves; ++move) moveTo(point + Vec2{move % 2 ? reach : -reach, 0});
}

void Hand::lift() {
    letSayingEnd();
    game_.up(finger_);
    wait(kFrameSeconds);
}

void Hand::drag(Vec2 from, Vec2 to, double seconds) {
    press(from);
    slideTo(to, seconds);
    lift();
}

void Hand::moveTo(Vec2 point) {
    game_.move(finger_ = onCanvas(point));
    wait(kFrameSeconds);
}

void Hand::takeScreenshots(std::string folder, double interval) {
    std::filesystem::create_directories(folder);
    shotFolder_ = std::move(folder);
    shotInterval_ = interval;
}

void Hand::photographIfDue() {
    // nextShot_ starts at 0, so the first frame waited after takeScreenshots is photographed.
    if (shotFolder_.empty() || game_.now() < nextShot_) return;
    nextShot_ = game_.now() + shotInterval_;
    game_.saveScreenshot(fmt::format("{}/{:05.1f}-{}.png", shotFolder_, game_.now(), game_.scene()));
}

}  // namespace autoplay

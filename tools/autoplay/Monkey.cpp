/*
 * Plays at random like a small child: it taps, drags, scribbles, uses two fingers and now and then
 * disturbs the device. play() picks one whim after another until its time is up. The gestures go
 * through press, slide and letGo, which share fingers_, the record of which fingers are down and
 * where.
 */
#include "tools/autoplay/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/autoplay/Hand.h"

namespace autoplay {

using harness::Rect;
using harness::Sight;
using harness::Vec2;

namespace {

// Besides plain numbers this has an empty text, a word, a negative number and one too large for 32
// bits.
constexpr std::array kBannerReports = {"99", "89", "92", "80", "", "banner", "-5", "99999999999"};

}  // namespace

void Monkey::play(double seconds) {
    const double end = game_.now() + seconds;
    // The time is checked only between whims, so the last one may run past the end.
    while (game_.now() < end) {
        if (exits_ == Exits::LeftAlone && game_.scene() == "Level_Screen") return;
        doSomething();
        waitFrames(below(8) == 0 ? below(90) : below(10));
    }
}

void Monkey::doSomething() {
    // Out of a hundred whims about 30 are taps, 32 slow drags, 10 quick ones, 12 scribbles, 12
    // two-finger games and 4 disturbances.
    const int whim = below(100);
    if (whim < 30) return tapFrantically();
    if (whim < 62) return drag(8 + below(30));
    if (whim < 72) return drag(1 + below(3));
    if (whim < 84) return scribble();
    if (whim < 96) return useTwoFingers();
    meddleWithTheDevice();
}

void Monkey::tapFrantically() {
    const Vec2 point = somewhereTempting();
    for (int taps = below(3) == 0 ? 2 + below(5) : 1; taps > 0; --taps) {
        press(0, point);
        waitFrames(1 + below(4));
        letGo(0);
        waitFrames(1 + below(8));
    }
}

void Monkey::drag(int frames) {
    press(0, somewhereTempting());
    for (int legs = 1 + below(3); legs > 0; --legs) slide(0, somewhereTempting(), frames);
    // About one drag in 25 is interrupted while the finger is still down.
    if (below(25) == 0) meddleWithTheDevice();
    letGo(0);
}

void Monkey::scribble() {
    press(0, somewhereTempting());
    const Vec2 middle = somewhereTempting();
    for (int strokes = 4 + below(20); strokes > 0; --strokes) {
        const Vec2 offset{below(200) - 100, below(200) - 100};
        slide(0, middle + offset, 2 + below(5));
    }
    letGo(0);
}

void Monkey::useTwoFingers() {
    for (int finger : {0, 1}) {
        press(finger, somewhereTempting());
        slide(finger, somewhereTempting(), below(12));
    }
    const int first = below(2);
    for (int finger : {first, 1 - first}) {
        slide(finger, somewhereTempting(), below(12));
        letGo(finger);
    }
}

void Monkey::meddleWithTheDevice() {
    // With exits in use, 0 to 9 pauses, 10 to 13 reports a banner and 14 to 19 goes back.
    // Otherwise the draw stays below 10, so only the pause is left.
    const int whim = below(exits_ == Exits::Used ? 20 : 10);
    if (whim >= 14) return game_.back();
    if (whim >= 10) return game_.banner(kBannerReports[below(kBannerReports.size())]);
    game_.pause();
    waitFrames(below(20));
    if (whim == 0) game_.loseContext();
    game_.resume();
}

void Monkey::press(int finger, Vec2 point) {
    // A refused press leaves no entry in fingers_, and slide and letGo then do nothing for that
    // finger.
    if (exits_ == Exits::LeftAlone && isNearAnExit(point)) return;
    fingers_[finger] = point;
    game_.down(point, finger);
}

void Monkey::slide(int finger, Vec2 to, int frames) {
    if (!fingers_.contains(finger)) return;
    const Vec2 from = fingers_[finger];
    for (int frame = 1; frame <= frames; ++frame) {
        fingers_[finger] = onCanvas(lerp(from, to, static_cast<float>(frame) / frames));
        game_.move(fingers_[finger], finger);
        waitFrames(1);
    }
}

void Monkey::letGo(int finger) {
    // Taking the entry out first marks the finger as up. About one release in twelve is a
    // cancelled touch instead.
    const auto held = fingers_.extract(finger);
    if (held) below(12) == 0 ? game_.cancel(finger) : game_.up(held.mapped(), finger);
}

Vec2 Monkey::anywhere() {
    return {below(1024), below(768)};
}

Vec2 Monkey::somewhereTempting() {
    auto things = game_.inView("*");
    // Things this wide, such as backgrounds, would draw most of the aims to themselves.
    std::erase_if(things, [](const Sight& thing) { return thing.box.width() > 700; });
    if (things.empty() || below(4) == 0) return anywhere();
    const Sight& thing = things[below(std::ssize(things))];
    // Percentages of the box from -40 to 40: in a box 200 wide the point lies at most 80 from the
    // centre.
    const Vec2 aim{below(81) - 40, below(81) - 40};
    return onCanvas(thing.centre() + thing.box.size() * aim / 100);
}

bool Monkey::isNearAnExit(Vec2 point) const {
    for (const char* exit : {"Setting_menu.png", "Setting_done.png", "level_next_previous.png", "LS_*"}) {
        for (const Sight& button : game_.sights(exit)) {
            // Tests a small box around the point rather than the point alone, so a near miss
            // counts as well.
            if (button.box.meets(Rect::around(point, {4, 4}))) return true;
        }
    }
    return false;
}

}  // namespace autoplay

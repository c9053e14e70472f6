#pragma once

#include <map>
#include <random>

#include "tools/harness/HeadlessGame.h"

namespace autoplay {

/// A seeded toddler: taps on and off things, drags, scribbles, swipes, uses two fingers, and puts the tablet down.
class Monkey {
public:
    /// With the exits left alone it keeps off the home button, the arrows, the back key and the banner.
    enum class Exits { LeftAlone, Used };

    Monkey(harness::HeadlessGame& game, std::uint32_t seed, Exits exits) : game_(game), random_(~seed), exits_(exits) {}

    /// Ends with every finger lifted and the game running.
    void play(double seconds);

private:
    using Vec2 = harness::Vec2;

    void doSomething();
    void tapFrantically();
    void drag(int frames);
    void scribble();
    void useTwoFingers();
    void meddleWithTheDevice();

    void press(int finger, Vec2 point);
    void slide(int finger, Vec2 to, int frames);
    void letGo(int finger);
    void waitFrames(int frames) { game_.wait(frames * harness::kFrameSeconds); }

    Vec2 anywhere();
    Vec2 somewhereTempting();
    bool isNearAnExit(Vec2 point) const;
    int below(int count) { return static_cast<int>(random_() % count); }

    harness::HeadlessGame& game_;
    std::mt19937 random_;
    Exits exits_;
    std::map<int, Vec2> fingers_;
};

}  // namespace autoplay

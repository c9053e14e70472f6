#pragma once

#include <functional>
#include <stdexcept>

#include "tools/harness/HeadlessGame.h"

namespace autoplay {

using harness::HeadlessGame;
using harness::Rect;
using harness::Sight;
using harness::Vec2;

class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The nearest whole point that a finger can reach.
Vec2 onCanvas(Vec2 point);

/// All that a player has of the game: eyes, ears, and one finger that cannot leave the canvas.
class Hand {
public:
    using Condition = std::function<bool()>;

    explicit Hand(HeadlessGame& game) : game_(game) {}

    const HeadlessGame& game() const { return game_; }
    /// The first, and all, of the things in view whose name matches. A `*` stands for any text.
    std::optional<Sight> see(std::string_view pattern) const { return game_.see(pattern); }
    std::vector<Sight> seeAll(std::string_view pattern) const { return game_.inView(pattern); }

    void wait(double seconds);
    /// Looks ten times a second, and answers whether the condition came true in time.
    bool waitUntil(const Condition& condition, double patience);

    void tap(Vec2 point);
    void press(Vec2 point);
    /// One move a frame, in a straight line from where the finger is.
    void slideTo(Vec2 point, double seconds = 0.3);
    /// `moves` small moves about a point.
    void rub(Vec2 point, int moves, float reach = 4);
    void lift();
    void drag(Vec2 from, Vec2 to, double seconds = 0.4);

    /// From now on, before each turn and before it presses, taps or lets go, waits at most `seconds` for what the
    /// game is saying to end, as a child who listens would. A player that acts at once cuts instructions short.
    void listen(double seconds) { patience_ = seconds; }
    /// Waits for the quiet, if this hand listens.
    void letSayingEnd();
    /// If this hand listens, it first looks at a new scene for a second, as a scene often begins to speak then.
    void lookAtNewScene();

    /// From now on, saves a screenshot into `folder` at every interval of game time.
    void takeScreenshots(std::string folder, double interval);

private:
    void moveTo(Vec2 point);
    void photographIfDue();

    HeadlessGame& game_;
    Vec2 finger_;
    std::string shotFolder_;
    double shotInterval_ = 0;
    double patience_ = 0;
    double nextShot_ = 0;
};

}  // namespace autoplay

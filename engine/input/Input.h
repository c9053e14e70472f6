#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Director;

/// Delivers a host's touches and back key: to menus first, then to every layer that listens, topmost first.
/// Nothing is delivered while the game is paused or changing scene. An event that no finger could make is dropped.
class Input {
public:
    struct Motion {
        int finger;
        Vec2 point;
    };

    explicit Input(Director& director) : director_(director) {}

    void down(int finger, Vec2 point);
    /// One move event, however many fingers moved.
    void move(const std::vector<Motion>& motions);
    void up(int finger, Vec2 point);
    void cancel(int finger);
    void back();

private:
    struct Finger {
        Touch touch;
        std::vector<std::weak_ptr<TouchTaker>> takers;
        bool swallowed = false;
    };

    bool isOpen() const;
    void offerToTakers(Finger& finger);
    void tellTakers(TouchPhase phase, const Finger& finger);
    void tellLayers(TouchPhase phase, Touches touches);
    void lift(int finger, TouchPhase phase);

    Director& director_;
    std::map<int, Finger> fingers_;
};

}  // namespace engine

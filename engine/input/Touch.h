#pragma once

#include <span>

#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger, in canvas units.
struct Touch {
    int finger = 0;
    Vec2 point;
    Vec2 previous;
    /// No other first finger was held when this one came down.
    bool isFirst = true;
};

/// Ordered by finger. A move carries every finger that is down.
using Touches = std::span<const Touch>;

/// A node that is offered each new touch before the layers are, and may follow it to its end.
class TouchTaker {
public:
    /// Lower goes first; among equals, what is drawn on top.
    virtual int touchPriority() const = 0;
    /// Whether a touch that it takes is kept from everyone after it.
    virtual bool swallowsTouches() const = 0;
    virtual bool takeTouch(const Touch& touch) = 0;
    virtual void followTouch(TouchPhase phase, const Touch& touch) = 0;

protected:
    ~TouchTaker() = default;
};

}  // namespace engine

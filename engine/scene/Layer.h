#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A canvas-sized node, placed by its bottom-left corner and scaled about its anchor. It can take input.
class Layer : public Node {
public:
    Layer();

    static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }

    /// Acts at once: a finger's later events are lost, and after switching on, a move or end may come with no begin.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }
    bool isKeypadEnabled() const { return keypadEnabled_; }

    /// Every event comes here. Unless overridden, it passes one finger on to the handlers below.
    virtual void onTouches(TouchPhase phase, Touches touches);
    virtual void backKey() {}

protected:
    /// Leaves out any finger that came down while the first one was held.
    void followFirstFingerOnly() { firstFingerOnly_ = true; }

    // Points are in the layer's own space. A cancelled touch calls none of these.
    virtual void touchBegan(Vec2 /*point*/) {}
    virtual void touchMoved(Vec2 /*point*/) {}
    virtual void touchEnded(Vec2 /*point*/) {}

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool firstFingerOnly_ = false;
};

}  // namespace engine

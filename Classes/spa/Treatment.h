#pragma once

#include "Classes/spa/Props.h"

namespace game::spa {

class SpaView;

/// What one tool does. Only the current cat's treatment hears touches.
class Treatment : public ScenePart {
public:
    /// A cat has asked for it.
    virtual void request() = 0;
    virtual void touchBegan(Vec2 point) = 0;
    virtual void touchMoved(Vec2 point) = 0;
    virtual void touchEnded() = 0;

protected:
    Treatment(SpaView& spa, Tool number);

    Sprite* tool() const;
    bool isToolHeld() const { return state_ == ToolState::Held; }
    /// Picks the tool up if the touch is on it. One that has been used is out of reach, even while it slides away.
    bool pickTool(Vec2 point);
    /// Holds the tool above the finger, where the child can see it.
    void carryTool(Vec2 finger);
    void useUpTool() { state_ = ToolState::Used; }
    /// The finger let go too early.
    void dropTool() { state_ = ToolState::Offered; }
    /// The same, for a tool that was to be taken to a marker.
    void dropToolShortOf(Node* marker);
    void returnToolTo(Vec2 place, float seconds = 0.5f);
    /// The bubble comes back, and later the pointing hand.
    void askAgain();
    /// A close-up was closed unfinished: the tray brings the tool once more.
    void startOver(float toolSeconds, float traySeconds);

    SpaView& spa;

private:
    enum class ToolState { Offered, Held, Used };

    Tool number_;
    ToolState state_ = ToolState::Offered;
};

}  // namespace game::spa

#pragma once

#include "Classes/toolkit/Level.h"

namespace game::pool_cleaning {

class Tool;

/// The one tool in hand. While there is one, the home button and the arrows are out of the finger's way.
class Grip : public ScenePart {
public:
    explicit Grip(Level& level) : ScenePart(level), level_(level) {}

    /// Takes the first of `tools` whose icon is under the finger.
    void touchBegan(Vec2 point, std::span<Tool* const> tools);
    void touchMoved(Vec2 point);
    void touchEnded();

    /// The tool leaves the hand, though the finger may still be down.
    void letGo();
    void showHomeButton() { level_.showUI(); }
    void showNavigation();
    /// Stops listening to touches, and starts again.
    void freeze() { level_.disableTouch(); }
    void thaw();

private:
    void MultiTooltouchManage() { guarded_ = false; }

    Level& level_;
    Tool* tool_ = nullptr;
    /// From taking a tool until just after the finger lifts, so that the tool is home before the next is taken.
    bool guarded_ = false;
};

}  // namespace game::pool_cleaning

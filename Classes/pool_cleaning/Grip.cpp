/*
 * Holds at most one tool and passes the finger's moves on to it. Taking a tool hides the UI and
 * parks the arrows; letGo() brings them back. guarded_ lasts longer than the hold, and bars
 * another take until 0.2 seconds after the lift or until thaw().
 */
#include "Classes/pool_cleaning/Grip.h"

#include <algorithm>

#include "Classes/pool_cleaning/Tool.h"

namespace game::pool_cleaning {

void Grip::touchBegan(Vec2 point, std::span<Tool* const> tools) {
    if (tool_ || guarded_) return;
    const auto taken = std::ranges::find_if(tools, [point](const Tool* tool) { return tool->isOfferedAt(point); });
    if (taken == tools.end()) return;
    level_.hideUI();
    park(level_.arrows());
    guarded_ = true;
    TapButtonSound();
    tool_ = *taken;
    tool_->take(point);
}

void Grip::touchMoved(Vec2 point) {
    if (tool_) tool_->drag(point);
}

void Grip::touchEnded() {
    // A tool may have left the hand during the touch, so tool_ can be null while guarded_ still
    // needs clearing.
    if (tool_) {
        tool_->release();
        letGo();
    }
    if (guarded_) after(0.2f, &Grip::MultiTooltouchManage);
}

void Grip::letGo() {
    tool_ = nullptr;
    showNavigation();
}

void Grip::showNavigation() {
    showHomeButton();
    level_.arrows()->setPosition({0, 0});
}

void Grip::thaw() {
    level_.enableTouch();
    // The finger may have lifted unseen.
    guarded_ = false;
}

}  // namespace game::pool_cleaning

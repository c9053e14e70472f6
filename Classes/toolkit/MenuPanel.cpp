/*
 * Collects items into a menu, in the order given, and decides on release whether the lifted finger
 * counts as a press.
 */
#include "Classes/toolkit/MenuPanel.h"

#include "engine/base/Log.h"

namespace game {
namespace {

// Both limits lie outside the strip: a release at height 100 does nothing, one at 101 fires.
constexpr float kStripBottom = 100;
constexpr float kStripTop = 725;

}  // namespace

std::shared_ptr<MenuPanel> MenuPanel::createWithArray(const Items& items) {
    auto panel = std::make_shared<MenuPanel>();
    for (const auto& item : items) panel->add(item);
    return panel;
}

std::shared_ptr<MenuPanel> MenuPanel::createWithItems(std::shared_ptr<MenuItem> first, Items others) {
    others.insert(others.begin(), std::move(first));
    return createWithArray(others);
}

void MenuPanel::release(MenuItem& item, Vec2 point) {
    if (point.y <= kStripBottom || point.y >= kStripTop) return;
    logDebug("{}", globals.IsScaleWithAnimation ? "123" : "456");
    item.activate();
}

}  // namespace game

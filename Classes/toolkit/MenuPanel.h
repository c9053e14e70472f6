#pragma once

#include "Classes/app/Globals.h"
#include "engine/widgets/Menu.h"

namespace game {

/// The menu of a scrolling item panel. It lets its touches through to the layers, and fires an item only when the
/// finger is lifted inside the panel's visible strip.
class MenuPanel final : public Menu {
public:
    using Items = std::vector<std::shared_ptr<MenuItem>>;

    static std::shared_ptr<MenuPanel> createWithArray(const Items& items);
    static std::shared_ptr<MenuPanel> createWithItems(std::shared_ptr<MenuItem> first, Items others);
    template <class... Item>
    static std::shared_ptr<MenuPanel> create(Item... items) {
        return createWithArray({items...});
    }

    int touchPriority() const override { return -126; }
    bool swallowsTouches() const override { return false; }

private:
    void release(MenuItem& item, Vec2 point) override;
};

}  // namespace game

#pragma once

#include "Classes/toolkit/ItemPanel.h"

namespace game::dress_up {

/// The kinds of garment, from the top of the tab column.
enum Category { kSwimsuits, kSkirts, kTops, kGlasses, kBags, kShoes, kCategoryCount };

/// The wardrobe's furniture: a column of tabs, and beside it the open category's tray of garments. Both have two pages.
class Trays : public ScenePart {
public:
    using ItemCallbacks = std::array<MenuItem::Callback, kCategoryCount>;

    /// `touchPoint` is the scene's latest touch.
    Trays(Node& layer, const Vec2& touchPoint, const ItemCallbacks& onItem);

    void comeIn();
    void setVisible(bool visible);

    const std::vector<MenuItem*>& items(Category category) const { return trays_[category]->items(); }
    /// An item's place in its tray, from 0.
    static int indexOf(const MenuItem* item) { return item->tag() % 100; }
    bool acceptsItemTap(Category category) const { return !busy_ && trays_[category]->holds(touchPoint_); }

    /// While busy, tabs, arrows and items do nothing. Any pending release ends that, whichever step asked for it.
    void setBusy() { busy_ = true; }
    void setBusyFor(float seconds);
    void MultiTouch_Manage() { busy_ = false; }

private:
    void addTabColumn();
    void AllScrollCreate(const ItemCallbacks& onItem);

    void FirstTime_Pannel();
    void Menu_Action(MenuItem* item);
    void Next_pri(MenuItem* arrow);
    void open(Category category);
    void turnPage(ItemPanel* panel, const MenuItem* arrow, float seconds, float y);
    void lightTab(std::optional<Category> lit);

    const Vec2& touchPoint_;
    ItemPanel* tabs_ = nullptr;
    std::array<ItemPanel*, kCategoryCount> trays_{};
    /// None until a tab is tapped, although the swimsuits are out by then.
    std::optional<Category> current_;
    bool busy_ = false;
};

}  // namespace game::dress_up

#pragma once

#include <vector>

#include "Classes/toolkit/ItemPanel.h"

// The three panels that crayons, paint pots and stickers are picked from.
namespace game::painting {

inline constexpr int kMagicPenTag = 100;
inline constexpr int kFirstFillTag = 200;
inline constexpr int kFirstStickerTag = 300;

/// What a crayon draws in, and what a paint pot tints the plaster with.
Colour crayonColour(int tag);
Colour fillColour(int tag);

/// One panel, paged by its arrows. Its callback is given the arrows too.
class Drawer {
public:
    Drawer() = default;
    static Drawer ofCrayons(Node* layer, const MenuItem::Callback& callback);
    static Drawer ofFills(Node* layer, const MenuItem::Callback& callback);
    static Drawer ofStickers(Node* layer, const MenuItem::Callback& callback);

    const std::vector<MenuItem*>& items() const { return panel_->items(); }
    bool isArrow(const MenuItem* item) const { return item == panel_->arrows().up || item == panel_->arrows().down; }

    /// Shows it, and slides the first page in.
    void open(float seconds);
    void close();
    void turnPage(MenuItem* arrow);

private:
    Drawer(Node* layer, const ItemPanel::Layout& layout, const MenuPanel::Items& items, std::vector<float> pages);

    ItemPanel* panel_ = nullptr;
    /// The container's height for each page.
    std::vector<float> pages_;
};

/// Has that crayon, or that pot, alone pulse.
void highlightCrayon(const Drawer& crayons, MenuItem* chosen);
void highlightFill(const Drawer& fills, MenuItem* chosen);

}  // namespace game::painting

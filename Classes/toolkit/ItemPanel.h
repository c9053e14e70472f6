#pragma once

#include "Classes/toolkit/MenuPanel.h"
#include "Classes/toolkit/Toolkit.h"

namespace game {

/// The up and down arrows that page a panel. One with no further page its way is dimmed.
struct PageArrows {
    /// Both start usable, at the menu's own position.
    static PageArrows addTo(Menu* menu, const MenuItem::Callback& callback, int upTag, int downTag);

    static bool isUsable(const MenuItem* arrow) { return arrow->opacity() == 255; }
    static void setUsable(MenuItem* arrow, bool usable) { arrow->setOpacity(usable ? 255 : 150); }
    /// Dims `arrow`, and makes the other one usable.
    void dimOnly(const MenuItem* arrow) const;

    MenuItem* up = nullptr;
    MenuItem* down = nullptr;
};

/// A tray with a column of buttons behind a window. It is paged by moving its container; a finger cannot scroll it.
class ItemPanel final : public Sprite {
public:
    struct Layout {
        const char* picture;
        /// On the tray.
        Rect window;
        /// The column's middle, in the container.
        Vec2 column;
        float gap;
        Vec2 containerStart;
    };

    ItemPanel(const Layout& layout, const MenuPanel::Items& items);

    static ItemPanel* addTo(Node* parent, const Layout& layout, const MenuPanel::Items& items, Vec2 position, int z);

    /// From the top.
    const std::vector<MenuItem*>& items() const { return items_; }
    Node* container() const { return container_; }
    void scrollTo(float seconds, Vec2 position) { container_->run(moveTo(seconds, position)); }

    /// Arrows that ride on the tray, above and below the window.
    void addArrows(const MenuItem::Callback& callback, int upTag, int downTag);
    const PageArrows& arrows() const { return arrows_; }

private:
    Node* container_;
    std::vector<MenuItem*> items_;
    PageArrows arrows_;
};

}  // namespace game

#pragma once

#include "Classes/pool_decoration/Category.h"
#include "Classes/toolkit/ItemPanel.h"

namespace game::pool_decoration {

inline constexpr int kCatalogueZ = 50;
// The heights of the panels, and of their arrows.
inline constexpr float kPanelY = 415;
inline constexpr float kUpArrowY = 708;
inline constexpr float kDownArrowY = 122;
inline constexpr Vec2 kAboveThePanel{0, 2000};

/// One category's thumbnails, on two pages of four. It is parked while another category is showing.
class ItemList {
public:
    ItemList(Node* scene, Category category, const MenuItem::Callback& onThumbnail, Menu* arrowMenu,
             const MenuItem::Callback& onArrow);

    static int numberOf(const MenuItem* thumbnail) { return thumbnail->tag() - kTagBeforeFirstItem; }
    /// The window only clips the drawing, so a thumbnail of the other page can be tapped too.
    static bool isOnShowingPage(const MenuItem* thumbnail) { return thumbnail->opacity() == kOnShowingPage; }

    /// Comes in at its first page.
    void open();
    /// It will next slide in from `containerAt`.
    void close(Vec2 containerAt);
    void setVisible(bool visible) { panel_->setVisible(visible); }

    const PageArrows& arrows() const { return arrows_; }
    /// The up arrow pushes the column up, which brings the second page.
    void turnBy(const MenuItem* arrow);

    void highlight(MenuItem* thumbnail);
    void stopHighlight();

private:
    static constexpr int kFirstArrowTag = 503;
    static constexpr int kTagBeforeFirstItem = 100;
    static constexpr int kOnShowingPage = 255;
    static constexpr int kOnOtherPage = 254;

    void showPage(int page);

    Category category_;
    ItemPanel* panel_;
    PageArrows arrows_;
};

}  // namespace game::pool_decoration

/*
 * Builds and runs the thumbnail list of one category, laid out from a table of designs. A list is
 * made once and then kept: close() parks it out of the way, and open() puts it back beside the
 * categories at its first page. Paging scrolls the container and sets the thumbnails' opacity to
 * tell the showing page from the other.
 */
#include "Classes/pool_decoration/ItemList.h"

namespace game::pool_decoration {
namespace {

constexpr float kListX = 230 - I5_Width;
constexpr int kItemsOnAPage = 4;

struct ListDesign {
    const char* thumbnails;
    int itemCount;
    float gap;
    float columnY;
    /// Where the container is for each page.
    std::array<Vec2, 2> pages;
    // Shifts for single thumbnails, added to the places the panel gives them. Entries left out are
    // zero, and with eight of them a list can't have more than eight items.
    std::array<Vec2, 8> nudges{};
    Rect window = Rect::at({35, 30}, {100, 520});
};

// In the order of the Category enum. Page 0 comes first in each pair of container positions.
constexpr PerCategory<ListDesign> kDesigns{{
    {"Thumb_poolDesign_centerPieces%d.png",
     7,
     10,
     600,
     {{{20, -530}, {0, 0}}},
     {{{-3, 0}, {-8, 0}, {-8, 0}, {-8, -30}, {13, 0}, {8, 0}, {8, 0}}},
     Rect::at({25, 30}, {120, 520})},
    {"Thumb_poolDesign_chairs%d.png", 8, 27, 515, {{{0, -526}, {0, 0}}}},
    {"Thumb_poolDesign_decorations%d.png",
     8,
     10,
     530,
     {{{0, -520}, {0, 0}}},
     {{{}, {}, {0, -30}, {0, -20}, {0, -15}, {0, -15}, {0, -40}, {0, -50}}}},
    {"Thumb_poolDesign_drinks%d.png", 8, 30, 475, {{{0, -460}, {0, 30}}}},
    {"Thumb_poolDesign_foodStands%d.png",
     8,
     14,
     516,
     {{{0, -530}, {0, -10}}},
     {{{}, {}, {}, {}, {0, -10}, {0, -5}, {0, -5}}}},
    {"Thumb_poolDesign_umbrellas%d.png", 8, 20, 499, {{{0, -510}, {0, 10}}}},
}};

}  // namespace

ItemList::ItemList(Node* scene, Category category, const MenuItem::Callback& onThumbnail, Menu* arrowMenu,
                   const MenuItem::Callback& onArrow)
    : category_(category) {
    const ListDesign& design = kDesigns[category];
    MenuPanel::Items thumbnails;
    for (int item = 1; item <= design.itemCount; ++item) {
        thumbnails.push_back(
            MenuItem::create(numbered(design.thumbnails, item), onThumbnail, kTagBeforeFirstItem + item));
    }
    panel_ = ItemPanel::addTo(
        scene, {"poolDesign_panel2.png", design.window, {50, design.columnY}, design.gap, kAboveThePanel}, thumbnails,
        kParked, kCatalogueZ);
    for (MenuItem* thumbnail : panel_->items()) {
        thumbnail->setPosition(thumbnail->position() + design.nudges.at(numberOf(thumbnail) - 1));
    }
    // Each list gets two tags of its own: drinks, category 3, take the first arrow tag plus 6 and
    // plus 7. They must stay clear of the catalogue's 501 and 502, which turn the category panel.
    const int upTag = kFirstArrowTag + 2 * category;
    arrows_ = PageArrows::addTo(arrowMenu, onArrow, upTag, upTag + 1);
    // Comes last because it moves the panel and both arrows, which must exist by then.
    close(kAboveThePanel);
}

void ItemList::open() {
    panel_->setPosition({kListX, kPanelY});
    arrows_.up->setPosition({kListX, kUpArrowY});
    arrows_.down->setPosition({kListX, kDownArrowY});
    // Scrolls from wherever close() left the container, which makes the thumbnails slide in. The
    // arrows aren't dimmed here; the catalogue does that before it opens a list.
    showPage(0);
    panel_->container()->run(SoundAction::create("object in .mp3", 0.44f));
}

void ItemList::close(Vec2 containerAt) {
    for (Node* node : std::array<Node*, 3>{panel_, arrows_.up, arrows_.down}) park(node);
    panel_->container()->setPosition(containerAt);
}

void ItemList::turnBy(const MenuItem* arrow) {
    arrows_.dimOnly(arrow);
    // The up arrow leads to the second page and the down arrow back to the first.
    showPage(arrow == arrows_.up ? 1 : 0);
}

void ItemList::showPage(int page) {
    for (MenuItem* thumbnail : panel_->items()) {
        // Integer division gives the page: items 1 to 4 give 0, and items 5 to 8 give 1.
        thumbnail->setOpacity((numberOf(thumbnail) - 1) / kItemsOnAPage == page ? kOnShowingPage : kOnOtherPage);
    }
    panel_->scrollTo(0.3f, kDesigns[category_].pages.at(page));
}

void ItemList::highlight(MenuItem* thumbnail) {
    // Stops the pulse of the earlier choice, so that only one thumbnail in the list pulses.
    stopHighlight();
    thumbnail->run(pulse(0.5f, 0.9f, 1));
}

void ItemList::stopHighlight() {
    for (MenuItem* thumbnail : panel_->items()) thumbnail->stopActions();
}

}  // namespace game::pool_decoration

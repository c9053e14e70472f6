/*
 * Builds three paged panels of menu items, moves them in and out, and turns an item's tag into a
 * colour. The factories number tags upward from a base constant, so a tag minus its base is the
 * index into a colour table. A drawer starts parked; open() puts it in place and slides in the
 * first page, turnPage() steps through the heights in pages_, and close() parks it again with its
 * column rolled up. The highlight functions move the pulse to the item just picked.
 */
#include "Classes/painting/Paintbox.h"

#include <algorithm>

namespace game::painting {
namespace {

/// The magic pen's own tint comes first. The last crayon is invisible, and only keeps its place in the column.
constexpr Colour kCrayons[] = {{247, 201, 48},  {210, 90, 41},   {255, 0, 0},    {180, 38, 114},  {143, 100, 44},
                               {137, 126, 255}, {53, 31, 20},    {204, 63, 116}, {37, 96, 88},    {213, 98, 94},
                               {84, 41, 38},    {125, 177, 77},  {22, 73, 140},  {129, 72, 130},  {83, 45, 109},
                               {61, 154, 153},  {100, 193, 235}, {164, 14, 213}, {238, 151, 120}, {164, 14, 213}};
constexpr Colour kFills[] = {{247, 201, 48}, {210, 90, 41}, {213, 98, 94},  {180, 38, 114},
                             {143, 100, 44}, {53, 31, 20},  {204, 63, 116}, {37, 96, 88},
                             {213, 98, 94},  {84, 41, 38},  {125, 177, 77}, {22, 73, 140},
                             {129, 72, 130}, {83, 45, 109}, {61, 154, 153}, {100, 193, 235}};
constexpr int kStickerKinds = 8;
// No drawer has a page at this height, so turnPage() does nothing with a rolled-up column, and
// open() always has a distance to slide after close().
constexpr Vec2 kRolledUp{0, -2000};
constexpr float kPenScale = 0.9f;

// The backing picture, window size and rolled-up height are common to all three panels; only the
// window's x, the column's start and the gap vary.
ItemPanel::Layout layoutWith(float windowX, float columnY, float gap) {
    return {"Paint_panel_01.png", Rect::at({windowX, 30}, {150, 580}), {60, columnY}, gap, kRolledUp};
}

/// The pictures are numbered from 1.
MenuPanel::Items itemsOf(const char* pictures, int count, int firstTag, const MenuItem::Callback& callback) {
    MenuPanel::Items items;
    for (int index = 0; index < count; ++index) {
        items.push_back(MenuItem::create(numbered(pictures, index + 1), callback, firstTag + index));
    }
    return items;
}

}  // namespace

// The tag is not checked: only 100 to 119 are valid. The arrows reach the same callback with tags
// from 1001 up, so a caller has to sort them out with isArrow() before asking for a colour.
Colour crayonColour(int tag) {
    return kCrayons[tag - kMagicPenTag];
}

Colour fillColour(int tag) {
    return kFills[tag - kFirstFillTag];
}

// A default-made Drawer has a null panel_, and every other method dereferences it, so a drawer
// must come from one of the factories before use.
Drawer::Drawer(Node* layer, const ItemPanel::Layout& layout, const MenuPanel::Items& items, std::vector<float> pages)
    : panel_(ItemPanel::addTo(layer, layout, items, kParked, 0)), pages_(std::move(pages)) {}

Drawer Drawer::ofCrayons(Node* layer, const MenuItem::Callback& callback) {
    auto items = itemsOf("Paint_brush_image_top.png", std::ssize(kCrayons), kMagicPenTag, callback);
    // The pen takes over the first crayon's slot and tag, so it is tinted and highlighted by the
    // same code. The local pointer is kept for the adjustments below.
    const auto pen = items.front() = MenuItem::create("magic_pen1.png", callback, kMagicPenTag);
    for (const auto& item : items) item->setColour(crayonColour(item->tag()));
    items.back()->setOpacity(0);

    Drawer drawer(layer, layoutWith(25, 780, 30), items, {-985, -445, 40});
    drawer.panel_->addArrows(callback, 1001, 1002);
    // The nudge is relative to the place the pen has once the panel is built, so it has to follow
    // the drawer's construction.
    pen->setPosition(pen->position() + Vec2{10, -15});
    highlightCrayon(drawer, pen.get());
    return drawer;
}

Drawer Drawer::ofFills(Node* layer, const MenuItem::Callback& callback) {
    const auto items = itemsOf("Paint_colors%d.png", std::ssize(kFills), kFirstFillTag, callback);
    Drawer drawer(layer, layoutWith(35, 1150, 30), items, {-1725, -1155, -575, -20});
    drawer.panel_->addArrows(callback, 1003, 1004);
    return drawer;
}

Drawer Drawer::ofStickers(Node* layer, const MenuItem::Callback& callback) {
    const auto items = itemsOf("Paint_Thumsticker%d.png", kStickerKinds, kFirstStickerTag, callback);
    Drawer drawer(layer, layoutWith(35, 500, 34), items, {-480, 45});
    drawer.panel_->addArrows(callback, 1005, 1006);
    return drawer;
}

void Drawer::open(float seconds) {
    panel_->setPosition({275 - I5_Width, 415});
    // A scroll left over from an earlier page turn would otherwise pull against the one started
    // next.
    panel_->container()->stopActions();
    panel_->scrollTo(seconds, {0, pages_.front()});
    panel_->arrows().dimOnly(panel_->arrows().up);
}

void Drawer::close() {
    park(panel_);
    panel_->container()->setPosition(kRolledUp);
}

// Heights in pages_ rise from the first page to the last, so down means the next entry. With the
// crayons at -985, down scrolls to -445 and the arrow stays usable; down again reaches 40, the
// last page, and the arrow is switched off.
void Drawer::turnPage(MenuItem* arrow) {
    const PageArrows& arrows = panel_->arrows();
    const bool isUp = arrow == arrows.up;
    PageArrows::setUsable(isUp ? arrows.down : arrows.up, true);

    const float lastThatWay = isUp ? pages_.front() : pages_.back();
    const auto page = std::ranges::find(pages_, panel_->container()->position().y);
    // The height is compared exactly, so a press in mid-scroll matches no page and is ignored.
    // Ruling out the last page that way also keeps the index below inside pages_.
    if (page == pages_.end() || *page == lastThatWay) return;
    const float next = page[isUp ? -1 : 1];
    panel_->scrollTo(0.1f, {0, next});
    PageArrows::setUsable(arrow, next != lastThatWay);
}

void highlightCrayon(const Drawer& crayons, MenuItem* chosen) {
    for (MenuItem* item : crayons.items()) {
        item->stopActions();
        // A pulse can be stopped at any size, so each item is put back to its resting scale, which
        // is smaller for the pen.
        item->setScale(item->tag() == kMagicPenTag ? kPenScale : 1);
    }
    if (chosen->tag() == kMagicPenTag) {
        chosen->run(pulse(0.2f, 0.8f, kPenScale));
    } else {
        chosen->setScale({1.2f, 1});
        ScaleInOutEffect(chosen);
    }
}

void highlightFill(const Drawer& fills, MenuItem* chosen) {
    for (MenuItem* item : fills.items()) item->stopActions();
    chosen->run(pulse(0.5f, 0.9f, 1));
}

}  // namespace game::painting

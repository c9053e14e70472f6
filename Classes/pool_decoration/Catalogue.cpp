/*
 * Turns taps on the catalogue into furniture. A category button swaps the open list, an arrow
 * turns a page, and a thumbnail goes through choose(), which updates the furniture and then
 * schedules praise and the check for completion. The ready_ flag spaces out category changes and
 * choices. Buttons, lists and callback tables are all indexed by Category, so they must keep the
 * order of that enum.
 */
#include "Classes/pool_decoration/Catalogue.h"

namespace game::pool_decoration {
namespace {

constexpr float kCategoriesX = 86 - I5_Width;
constexpr int kFirstButtonTag = 1001;
constexpr int kDownTag = 501;
constexpr int kUpTag = 502;
// Positions of the panel's container, not of the panel: the down arrow leads to the first, the up
// arrow to the second.
constexpr Vec2 kFirstCategories{0, -250};
constexpr Vec2 kLastCategories{0, 0};

constexpr ItemPanel::Layout kCategoryLayout{
    "poolDesign_panel1.png", Rect::at({I5_Width / 2 + 25, 30}, {100, 520}), {50, 380}, 30, kAboveThePanel};

}  // namespace

// The panels are built at 1 s but ready_ turns true only at 2 s, so early taps on them choose
// nothing.
Catalogue::Catalogue(Node& scene, Furniture& furniture, std::function<void()> onComplete)
    : ScenePart(scene), furniture_(furniture), onComplete_(std::move(onComplete)), admirer_(scene) {
    after(1.0f, &Catalogue::Create_All_Scrollview);
    rest(2.0f);
}

void Catalogue::Create_All_Scrollview() {
    addCategoryPanel();
    const auto arrowMenu = Menu::create();
    const auto onArrow = std::bind_front(&Catalogue::NextPrevious_Action, this);
    categoryArrows_ = PageArrows::addTo(arrowMenu.get(), onArrow, kUpTag, kDownTag);
    categoryArrows_.up->setPosition({kCategoriesX, kUpArrowY});
    categoryArrows_.down->setPosition({kCategoriesX, kDownArrowY});
    categoryArrows_.dimOnly(categoryArrows_.down);

    // One entry for each category in enum order; a swapped pair would furnish the wrong category.
    constexpr PerCategory<Step<Catalogue, MenuItem*>> kOnThumbnail{
        &Catalogue::CenterPiece_Thumb_Panel_Touch, &Catalogue::Chair_Thumb_Panel_Touch,
        &Catalogue::Decoration_Thumb_Panel_Touch,  &Catalogue::Drink_Thumb_Panel_Touch,
        &Catalogue::FoodStand_Thumb_Panel_Touch,   &Catalogue::Umbrella_Thumb_Panel_Touch};
    for (const Category category : kCategories) {
        // The callbacks bind the catalogue and not the list, so they stay valid when the vector
        // moves its lists as it grows.
        lists_.emplace_back(layer(), category, std::bind_front(kOnThumbnail[category], this), arrowMenu.get(), onArrow);
    }
    arrowMenu_ = layer()->add(arrowMenu, kCatalogueZ);
    Manage_NextPrevious();
    lists_[current_].open();
}

void Catalogue::addCategoryPanel() {
    MenuPanel::Items buttons;
    for (const Category category : kCategories) {
        // The tag carries the category: 1004 minus 1001 gives 3, which is kDrinks. The pictures
        // count from 1, hence the + 1 below.
        auto button =
            MenuItem::create("poolDesign_circle-button.png", std::bind_front(&Catalogue::Panel_Thumb_Panel_Touch, this),
                             kFirstButtonTag + category);
        button->setPressedPicture("poolDesign_circle-button2.png");
        addSprite(button.get(), numbered("poolDesign_Off_ThumbItem%d.png", category + 1), button->size() / 2);
        buttons.push_back(std::move(button));
    }
    categoryPanel_ = ItemPanel::addTo(layer(), kCategoryLayout, buttons, {kCategoriesX, kPanelY}, kCatalogueZ);
    categoryPanel_->scrollTo(0.2f, kFirstCategories);
    On_OffManage();
}

void Catalogue::setVisible(bool visible) {
    // During the first second there are no panels yet, so the call does nothing and isn't
    // remembered.
    if (!categoryPanel_) return;
    categoryPanel_->setVisible(visible);
    arrowMenu_->setVisible(visible);
    for (ItemList& list : lists_) list.setVisible(visible);
}

/// A rest that is under way keeps its end, so a choice always lands before the next can be made.
void Catalogue::rest(float seconds) {
    ready_ = false;
    after(seconds, &Catalogue::reset_touch);
}

void Catalogue::Panel_Thumb_Panel_Touch(MenuItem* button) {
    if (!ready_) return;
    // Sets the arrows of all lists back to the first page, which is where open() starts.
    Manage_NextPrevious();
    TapButtonSound();
    current_ = kCategories.at(button->tag() - kFirstButtonTag);
    On_OffManage();
    rest(1.2f);
    for (const Category other : kCategories) {
        // The position given to close() is where a list's container starts from when it is next
        // opened. From 1700 it slides in; the centre pieces, left at 0 when umbrellas are picked,
        // have far less to travel.
        const bool waitsInPlace = current_ == kUmbrellas && other == kCentrePieces;
        if (other != current_) lists_[other].close({0, waitsInPlace ? 0 : 1700});
    }
    lists_[current_].open();
    if (current_ == kFoodStands && randomBelow(3) == 0) audio().play("CHANGE THE COLOR OF YOUR CHOICE .mp3");
    if (current_ == kUmbrellas && randomBelow(3) == 0) audio().play("CHANGE THE UMBRELLA .mp3");
}

void Catalogue::On_OffManage() {
    for (const Category category : kCategories) {
        MenuItem* button = categoryPanel_->items()[category];
        // The current category's button is disabled, so its list can't be closed and reopened by a
        // second tap.
        button->setEnabled(category != current_);
        button->setPressed(category == current_);
    }
}

void Catalogue::Manage_NextPrevious() {
    for (const ItemList& list : lists_) list.arrows().dimOnly(list.arrows().down);
}

// Serves the category arrows, told by their tags, and the arrows of the lists, told by pointer.
// With two pages, the arrow just used is the one to dim. It starts a rest but doesn't wait for
// one.
void Catalogue::NextPrevious_Action(MenuItem* arrow) {
    if (!PageArrows::isUsable(arrow)) return;
    rest(0.3f);
    TapSound();
    if (arrow->tag() == kUpTag || arrow->tag() == kDownTag) {
        categoryArrows_.dimOnly(arrow);
        categoryPanel_->scrollTo(0.3f, arrow->tag() == kUpTag ? kLastCategories : kFirstCategories);
    }
    for (ItemList& list : lists_) {
        if (arrow == list.arrows().up || arrow == list.arrows().down) list.turnBy(arrow);
    }
}

void Catalogue::choose(Category category, MenuItem* thumbnail) {
    if (!ready_) return;
    const int item = ItemList::numberOf(thumbnail);
    const bool isShowing = ItemList::isOnShowingPage(thumbnail);
    // A second tap on the chosen item removes it if the category is optional: drink 3 tapped twice
    // is gone, while chair 3 flies in again.
    if (isShowing && Furniture::isOptional(category) && item == furniture_.chosen(category)) return takeBack(category);
    furniture_.setChosen(category, item);
    if (!isShowing) return;

    // Longer than the 0.3 s flight, so the furniture has changed before another tap can alter or
    // take back the choice.
    rest(0.5f);
    TapButtonSound();
    lists_[category].highlight(thumbnail);
    furniture_.flyIn(category, touchPoint_);
    tried_.set(category);
    after(2.0f, &Catalogue::phase_complete);
    after(1.5f, &Catalogue::admire);
}

void Catalogue::takeBack(Category category) {
    furniture_.takeBack(category);
    if (category != kCentrePieces) lists_[category].stopHighlight();
}

void Catalogue::phase_complete() {
    // Taking an item back leaves its bit in tried_, so a category counts once it has been tried.
    // complete_ is set before the callback, which therefore can't run twice.
    if (!tried_.all() || complete_) return;
    complete_ = true;
    onComplete_();
}

}  // namespace game::pool_decoration

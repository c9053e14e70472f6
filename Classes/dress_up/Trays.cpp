/*
 * Builds the tab column and one tray per category from the rows of kPlans, then moves them as tabs
 * and arrows are tapped. Tags carry the routing: the tag of a tab or an arrow is enough to work
 * out its category. Tabs lead to open() and arrows to turnPage(), and both hold the trays busy for
 * a moment so that a second tap doesn't cut in. comeIn() has to follow construction, because the
 * column is built at x -500 and waits there.
 */
#include "Classes/dress_up/Trays.h"

#include <algorithm>

namespace game::dress_up {
namespace {

struct TrayPlan {
    /// The tab's tag. There is no tab 3.
    int tab;
    const char* pictures;
    int count;
    float gap;
    Vec2 column;
    float windowX;
    /// The container's y on each page.
    float firstPage;
    float secondPage;
    float openSeconds;

    // Leaves a hundred tags to each tab, which lets Trays::indexOf() recover the place as tag %
    // 100: tab 4 starts at 500, so its third item is 502 and gives 2.
    int firstItemTag() const { return 100 * (tab + 1); }
    // Each tab has two tags, up and then down: tab 4 has 1011 and 1012. Tab 0 starts at 1003,
    // clear of the tab column's own 1001 and 1002.
    int upTag() const { return 1003 + 2 * tab; }
    std::string tabPicture(bool lit) const {
        return numbered(lit ? "DressUpwhite_0%d_2.png" : "DressUpwhite_0%d.png", tab + 1);
    }
};

// Indexed by Category, so the rows must stay in the order of that enum. The tab numbers part from
// it after the third row.
constexpr std::array<TrayPlan, kCategoryCount> kPlans{{
    {0, "DressUpPnl_SkirtIn_0%d.png", 6, 30, {70, 930}, 25, -925, -360, 0.5f},
    {1, "DressUpPnl_skirt_0%d.png", 8, 10, {60, 780}, 30, -850, -200, 0.5f},
    {2, "DressUpPnl_shirt_0%d.png", 8, 50, {70, 700}, 25, -700, -130, 0.5f},
    {4, "DressUpPnl_glasses_0%d.png", 8, 50, {70, 420}, 25, -400, 130, 0.5f},
    {5, "DressUpPnl_bag_0%d.png", 8, 30, {70, 600}, 25, -590, -50, 0.5f},
    {6, "DressUpPnl_shose_0%d.png", 8, 50, {70, 550}, 25, -580, 50, 1.0f},
}};
// One nudge per skirt, by its place in the tray, so the count in the skirts' row may not exceed
// the eight here.
constexpr std::array<float, 8> kSkirtNudges{-15, -10, 40, 35, -30, 0, 10, 35};

constexpr Vec2 kOpenTray{270, 415};
constexpr Rect kTabArea{{40, 135}, {166, 702}};
constexpr int kTabsUpTag = 1001;
constexpr int kTabsDownTag = 1002;
constexpr float kFirstTabs = -450;
constexpr float kLastTabs = -170;

/// A tray's garments rise into view from one of these two depths.
constexpr Vec2 kShallow{0, -2000};
constexpr Vec2 kDeep{0, -5000};

// Worked out for each tray that open() shuts, which then waits at that depth. Opening the tops
// leaves the swimsuits and skirts shallow and the other trays deep.
Vec2 depthOf(Category shut, Category opened) {
    const bool isShallow = opened == kShoes || (opened == kSkirts && shut == kBags) ||
                           (opened == kTops && shut < kTops) || (opened == kBags && shut == kShoes);
    return isShallow ? kShallow : kDeep;
}

Rect windowAt(float x) {
    return {{x, 30}, {x + 150, 600}};
}

// Looks up the row, since the tab numbers skip 3: tab 4 is in row 3, the glasses. A tab found in
// no row gives kCategoryCount, which is not a valid index.
Category categoryOfTab(int tab) {
    return static_cast<Category>(std::ranges::find(kPlans, tab, &TrayPlan::tab) - kPlans.begin());
}

}  // namespace

// The touch point is kept by reference: later touches are seen here without a call, and the
// caller's variable has to outlive the trays.
Trays::Trays(Node& layer, const Vec2& touchPoint, const ItemCallbacks& onItem)
    : ScenePart(layer), touchPoint_(touchPoint) {
    addTabColumn();
    AllScrollCreate(onItem);
}

void Trays::addTabColumn() {
    const auto onTap = [this](MenuItem* item) { Menu_Action(item); };
    MenuPanel::Items tabs;
    for (const TrayPlan& plan : kPlans) {
        tabs.push_back(MenuItem::create(plan.tabPicture(false), onTap, plan.tab));
        tabs.back()->setPressedPicture(plan.tabPicture(true));
    }
    tabs_ =
        ItemPanel::addTo(layer(), {"DressUppanel1.png", windowAt(30), {60, 600}, 30, kShallow}, tabs, {-500, 415}, 0);
    tabs_->addArrows(onTap, kTabsUpTag, kTabsDownTag);
    tabs_->arrows().dimOnly(tabs_->arrows().up);
}

void Trays::AllScrollCreate(const ItemCallbacks& onItem) {
    for (int category = 0; category < kCategoryCount; ++category) {
        const TrayPlan& plan = kPlans[category];
        MenuPanel::Items garments;
        for (int index = 0; index < plan.count; ++index) {
            garments.push_back(
                MenuItem::create(numbered(plan.pictures, index + 1), onItem[category], plan.firstItemTag() + index));
            if (category == kTops) garments.back()->setScale(0.9f);
        }
        const ItemPanel::Layout layout{"DressUppanel2.png", windowAt(plan.windowX), plan.column, plan.gap, kShallow};
        ItemPanel* tray = trays_[category] = ItemPanel::addTo(layer(), layout, garments, kParked, 0);
        tray->addArrows([this](MenuItem* arrow) { Next_pri(arrow); }, plan.upTag(), plan.upTag() + 1);
        // FirstTime_Pannel() brings the swimsuits out without setting their arrows, so their first
        // page is marked here. For a tapped tab, open() does it.
        if (category == kSwimsuits || category == kShoes) tray->arrows().dimOnly(tray->arrows().up);
    }
    // The nudges add to the positions the skirts have once they are in their panel, so this comes
    // after addTo().
    for (MenuItem* skirt : items(kSkirts))
        skirt->setPosition(skirt->position() + Vec2{0, kSkirtNudges[indexOf(skirt)]});
}

void Trays::comeIn() {
    after(1.0f, &Trays::FirstTime_Pannel);
    tabs_->run(eased(ease::backInOut, moveTo(0.1f, {100, 415})));
    tabs_->container()->run(sequence(delay(0.5f), moveTo(1.0f, {0, kFirstTabs})));
}

void Trays::setVisible(bool visible) {
    tabs_->setVisible(visible);
    for (ItemPanel* tray : trays_) tray->setVisible(visible);
}

void Trays::setBusyFor(float seconds) {
    busy_ = true;
    after(seconds, &Trays::MultiTouch_Manage);
}

void Trays::FirstTime_Pannel() {
    // A quick finger has opened a tray already, and two in one place would both take its taps.
    if (current_) return;
    trays_[kSwimsuits]->setPosition(kOpenTray);
    trays_[kSwimsuits]->scrollTo(0.5f, {0, kPlans[kSwimsuits].firstPage});
    // current_ stays empty, so a tap on the swimsuits' tab still counts as a change and goes
    // through open().
    lightTab(kSwimsuits);
}

// An arrow keeps its touch from the scene, so the touch point says nothing about it.
void Trays::Menu_Action(MenuItem* item) {
    if (item->tag() == kTabsUpTag || item->tag() == kTabsDownTag) {
        const float page = item->tag() == kTabsUpTag ? kFirstTabs : kLastTabs;
        if (!busy_ && PageArrows::isUsable(item)) turnPage(tabs_, item, 0.1f, page);
    } else if (Rect{touchPoint_, touchPoint_ + Vec2{1, 1}}.meets(kTabArea)) {
        const Category tapped = categoryOfTab(item->tag());
        if (!busy_ && tapped != current_) open(tapped);
    }
    // Runs after ignored taps too. Until a tab has been opened, the empty value matches no
    // category and every tab gets its unlit picture.
    lightTab(current_);
}

void Trays::Next_pri(MenuItem* arrow) {
    // Whole-number division brings both arrows of a pair to one tab: 1011 and 1012 lie 8 and 9
    // above 1003, and both give 4.
    const Category category = categoryOfTab((arrow->tag() - kPlans.front().upTag()) / 2);
    const TrayPlan& plan = kPlans[category];
    const bool isUp = arrow->tag() == plan.upTag();
    const bool answersWhenDimmed = category == kBags && !isUp;
    if (busy_ || !(PageArrows::isUsable(arrow) || answersWhenDimmed)) return;
    turnPage(trays_[category], arrow, 0, isUp ? plan.firstPage : plan.secondPage);
}

void Trays::open(Category category) {
    setBusyFor(1.0f);
    current_ = category;
    TapButtonSound();
    for (int other = 0; other < kCategoryCount; ++other) {
        if (other == category) continue;
        park(trays_[other]);
        // The shut tray's column is sent down now, so that it has somewhere to rise from when its
        // own turn comes.
        trays_[other]->container()->setPosition(depthOf(static_cast<Category>(other), category));
    }
    ItemPanel* tray = trays_[category];
    tray->setPosition(kOpenTray);
    tray->scrollTo(kPlans[category].openSeconds, {0, kPlans[category].firstPage});
    tray->arrows().dimOnly(tray->arrows().up);
}

// Shared by the tab column and the trays. The arrow passed in is the one that was used: it dims
// because its page is reached, and the other becomes usable.
void Trays::turnPage(ItemPanel* panel, const MenuItem* arrow, float seconds, float y) {
    setBusyFor(0.3f);
    TapButtonSound();
    panel->arrows().dimOnly(arrow);
    // A column that is still rising would end on its first page, with the way down dimmed.
    panel->container()->stopActions();
    panel->scrollTo(seconds, {0, y});
}

void Trays::lightTab(std::optional<Category> lit) {
    for (int category = 0; category < kCategoryCount; ++category) {
        tabs_->items()[category]->setNormalPicture(kPlans[category].tabPicture(lit == category));
    }
}

}  // namespace game::dress_up

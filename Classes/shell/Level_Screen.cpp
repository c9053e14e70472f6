/*
 * Shows the map of ten places and opens the one that is tapped. A tap stores the place's number in
 * the globals, and a timer reads it back a second later to change the scene. Numbers run from 1 to
 * 10, while the tables start at 0. From the tap on, the screen counts as leaving: touches and keys
 * are off, and the two start-up timers must not turn them on again.
 */
#include "Classes/shell/Level_Screen.h"

#include <optional>

#include "Classes/app/TextLookup.h"
#include "Classes/toolkit/Navigation.h"
#include "engine_additions/LabelFitting.h"

namespace game {
namespace {

const Route kRoute{SceneId::LevelScreen, Level_Screen::scene};

struct Icon {
    SceneId opens;
    Vec2 position;
};

// Row i belongs to number i + 1 and to the picture with that number: the first row is
// LS_level1.png and opens the trip.
constexpr Icon kIcons[Level_Screen::kIconCount] = {
    {SceneId::Trip, {762, 157}},       {SceneId::Hospital, {861, 344}},     {SceneId::PoolCleaning, {588, 432}},
    {SceneId::PoolRepair, {443, 235}}, {SceneId::LostAndFound, {167, 181}}, {SceneId::Spa, {146, 427}},
    {SceneId::Smoothie, {258, 604}},   {SceneId::Lunch, {463, 607}},        {SceneId::Puppy, {685, 676}},
    {SceneId::DressUp, {891, 588}},
};
// Numbers counted from 1, as icon() takes them.
constexpr int kSmoothieIcon = 7;
constexpr int kLunchIcon = 8;
constexpr int kDressUpIcon = 10;

struct Board {
    const char* key;
    Vec2 position;
    /// None keeps the size at which the name fits.
    std::optional<float> fontSize;
};

// The order differs from that of the icons: the smoothie is icon 7, but its board "Food" is at
// index 4. A board's index must not be used to find its icon.
constexpr Board kBoards[Level_Screen::kIconCount] = {
    {"Trip", {715, 25}, 18},          {"Pool Repairing", {361, 129}, 11}, {"Lost and Found", {74, 83}, std::nullopt},
    {"Spa", {73, 326}, 17},           {"Food", {355, 480}, 17},           {"Lunch Break", {367, 637}, 11},
    {"Puppy Rescue", {786, 637}, 11}, {"DressUp", {931, 460}, 17},        {"Pool Designing", {693, 395}, 11},
    {"Hospital", {760, 272}, 17},
};
// Indexes into the boards, counted from 0.
constexpr int kFoodBoard = 4;
constexpr int kLunchBoard = 5;

constexpr Vec2 kTrees[Level_Screen::kIconCount] = {{641, 78},  {443, 82},  {21, 156},  {10, 380},   {129, 581},
                                                   {214, 441}, {405, 403}, {741, 505}, {1005, 517}, {985, 297}};

/// The home button's opacity while a level is opening.
constexpr int kLevelOpening = 254;

ActionPtr sway(float firstAngle) {
    // With 2 it turns to 2 degrees, then to -2, and so on, with three seconds for each turn.
    return forever(rotateTo(3, firstAngle), rotateTo(3, -firstAngle));
}

Sprite* addBoard(Node* parent, const Board& design) {
    Sprite* board = addSprite(parent, "LS_name-Board.png", design.position, 4);
    board->setAnchor({0.65f, 0});
    Label* name = board->add(Label::create(QelMultiLanguageString(design.key), "Arial Rounded MT Bold", 45));
    name->setPosition({board->size().x / 1.5f, board->size().y / 2});
    wrapText(name, {100, 100});
    name->setDimensions({70, 70});
    // Set after the fitting, so a size from the table replaces the fitted one.
    if (design.fontSize) name->setFontSize(*design.fontSize);
    return board;
}

}  // namespace

Level_Screen::Level_Screen() {
    announceScreen("Larkmeadow_LevelScreen");
    audio().stopAllEffects();
    globals.isMainScreen = false;
    globals.isSelectedLevel = 1;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    part_call = add(ParticleSetup::create(), 1000);
    addSprite(this, "LS_bg.png", kScreenCentre, 2);
    addButtons();
    // Has to come before addDecorations(), which hangs a picture on one of the icons.
    addLevels();
    addDecorations();

    // Both timers can fire after a place was chosen. A tap at 0.8 seconds changes the scene at
    // 1.8, so they come at 1.0 and 1.5 in between and have to check isLeaving_.
    after(1.5f, &Level_Screen::set_touch);
    after(1.0f, &Level_Screen::ShowMOre);
}

void Level_Screen::addButtons() {
    homeButton_ = addSprite(this, "LS_home.png", {59, 714}, 20);
    homeButton_->setScaleX(0.8f);
    EntryEffects::EntryAction(homeButton_, 0.2f, 1.5f, EnterFromLeft);
    homeButton_->run(
        forever(delay(1.5f), throb(0.1f, 0.95f, 1), rotateBy(1.2f, -360), throb(0.1f, 1.05f, 1), delay(1.5f)));

    // 614 + 10000 puts the button at a height of 10614, far above the screen.
    languageButton_ = addSprite(this, "MS_multy.png", {59, 614 + kLanguageButtonLift}, 20);
    languageButton_->setScaleX(0.8f);
}

void Level_Screen::addLevels() {
    for (int i = 0; i < kIconCount; ++i) {
        // Neighbours start in opposite directions, and so do the board and the tree of one row: in
        // row 0 the board turns to 2 first and the tree to -2.
        const float lean = i % 2 == 0 ? 2 : -2;
        boards_[i] = addBoard(this, kBoards[i]);
        boards_[i]->run(sway(lean));
        icons_[i] = addSprite(this, numbered("LS_level%d.png", i + 1), kIcons[i].position, 3);
        Sprite* tree = addSprite(this, "LS_tree.png", kTrees[i], 4);
        tree->setAnchor({0.55f, 0.3f});
        tree->run(sway(-lean));
    }
}

void Level_Screen::addDecorations() {
    Sprite* dressUp = icon(kDressUpIcon);
    addSprite(dressUp, "LS_obj1.png", {dressUp->size().x / 2, dressUp->size().y / 1.2f});
    addSprite(this, "LS_obj2.png", {926, 262}, 3);
    addSprite(this, "LS_obj3.png", {526, 656}, 3);
    addSprite(this, "LS_obj4.png", {458, 697}, 3);
    addSprite(this, "LS_obj5.png", {729, 657}, 4);
    addSprite(this, "LS_obj6.png", {869, 173}, 2);
}

void Level_Screen::ShowMOre() {
    if (!isLeaving_) demoClass::QELPromotion_ShowMoreButton();
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::ShowFullScreenAd();
}

void Level_Screen::set_touch() {
    // Without this test, touches would come back on during the second between a choice and the
    // change of scene, and a second place could be chosen.
    if (!isLeaving_) {
        setTouchEnabled(true);
        demoClass::QELPromotion_ShowMoreButton();
    }
    demoClass::ShowFullScreenAd();
}

void Level_Screen::touchBegan(Vec2 point) {
    // The pop-up lies on top of this screen, and a tap on a flag must not open the place beneath
    // it.
    if (globals.isMultiLanguagePopupOpen) return;

    for (int number = 1; number <= kIconCount; ++number) {
        // The smoothie and the lunch break are left to the tests below, which look at their boards
        // as well.
        if (number == kSmoothieIcon || number == kLunchIcon || !icon(number)->holds(point)) continue;
        homeButton_->setOpacity(kLevelOpening);
        choose(number);
        break;
    }

    // These two also answer to their name boards, and the lunch break's board lies over the smoothie's corner.
    if (icon(kLunchIcon)->holds(point) || boards_[kLunchBoard]->holds(point)) {
        // Tested before the smoothie, so where the two overlap the lunch break wins.
        choose(kLunchIcon);
    } else if (icon(kSmoothieIcon)->holds(point) || boards_[kFoodBoard]->holds(point)) {
        choose(kSmoothieIcon);
    }

    if (homeButton_->holds(point)) {
        goHome();
    } else if (languageButton_->holds(point)) {
        LanguageSelection* popup = LanguageSelection::openFrom(languageButton_);
        popup->setScaleX(0.8f);
        // A weak handle, since the pop-up can remove itself; backKey() passes it on to close one
        // that is still there.
        languagePopup_ = weakHandle(popup);
    }
}

void Level_Screen::choose(int number) {
    EntryEffects::EntryAction(icon(number), 0.2f, PressScale);
    part_call->ResetParticle(Burst::Tool, icon(number)->position(), 0);
    // NextLevel() gets the number from here, because the timer passes it nothing.
    globals.isSelectedLevel = number;
    beginLeaving();
    after(1.0f, &Level_Screen::NextLevel);
}

void Level_Screen::NextLevel() {
    const int number = globals.isSelectedLevel;
    // The number is a global that other code can set, so it is checked before it becomes an index.
    // 9 reads row 8 and opens the puppy's level.
    if (number >= 1 && number <= kIconCount) roundFadeTo(kIcons[number - 1].opens, 0.9f);
}

void Level_Screen::goHome() {
    EntryEffects::EntryAction(homeButton_, 0.2f, PressScale);
    TapSound();
    beginLeaving();
    after(0.2f, &Level_Screen::RedirectHome);
}

void Level_Screen::beginLeaving() {
    // Tells the start-up timers to leave the touches and the button alone.
    isLeaving_ = true;
    setTouchEnabled(false);
    setKeypadEnabled(false);
    demoClass::QELPromotion_HideMoreButton();
}

void Level_Screen::backKey() {
    if (homeButton_->opacity() == kLevelOpening) return;
    // An open pop-up takes the key for itself, and the screen stays.
    if (globals.isMultiLanguagePopupOpen) return LanguageSelection::dismiss(languagePopup_);

    beginLeaving();
    audio().stopAllEffects();
    stopActions();
    // Ends the start-up timers that are still waiting, so none of them fires while the title is
    // being opened.
    cancelTimers();
    roundFadeTo(SceneId::Title, 0.9f);
}

}  // namespace game

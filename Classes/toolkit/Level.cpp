/*
 * Gives every level its opening steps and its ways out. The constructor announces the screen,
 * records the chain number and sets a timer for the back key. Home and arrow presses first shut
 * off further input, play a short animation and change the scene half a second later through
 * virtual methods that a level may override. The back key leaves without that pause.
 */
#include "Classes/toolkit/Level.h"

namespace game {

// Scenes outside the chain give 0. The numbers are not continuous: 12 is not used.
int chainNumberOf(SceneId level) {
    switch (level) {
        case SceneId::Hospital: return 1;
        case SceneId::Spa: return 2;
        case SceneId::Trip: return 3;
        case SceneId::Smoothie: return 4;
        case SceneId::PoolRepair: return 5;
        case SceneId::PoolCleaning: return 6;
        case SceneId::PoolDecoration: return 7;
        case SceneId::Lunch: return 8;
        case SceneId::LostAndFound: return 9;
        case SceneId::Puppy: return 10;
        case SceneId::DressUp: return 11;
        case SceneId::Vote: return 13;
        default: return 0;
    }
}

Level::Level(const Opening& opening) {
    announceScreen(opening.screenName);
    after(3.0f, &Level::KeyBackEnable);
    globals.isSelectedLevel = chainNumberOf(opening.id);
    if (opening.stopsEffects) audio().stopAllEffects();
}

void Level::hideNextPrev() {
    // Null until addArrows has been called, so a level without arrows can be asked too.
    if (arrow_menu) arrow_menu->setVisible(false);
}

void Level::showNextPrev() {
    if (arrow_menu) arrow_menu->setVisible(true);
}

Sprite* Level::addHomeButton(int z, Vec2 position) {
    return home_button = addSprite(this, "Setting_menu.png", position, z);
}

void Level::pressHome() {
    // Stopped before the tap sound, which would otherwise be cut off as well.
    audio().stopAllEffects();
    TapButtonSound();
    setTouchEnabled(false);
    setKeypadEnabled(false);
    home_button->run(squash());
    after(0.5f, &Level::redirLevel);
}

void Level::abandon(float fadeSeconds) {
    setKeypadEnabled(false);
    audio().stopAllEffects();
    stopActions();
    // Also drops the opening timer if it is still pending, so it cannot switch the back key on
    // again during the fade.
    cancelTimers();
    roundFadeTo(SceneId::LevelScreen, fadeSeconds);
}

Menu* Level::addArrows(std::optional<Arrow> previous, std::optional<Arrow> next, int z) {
    // Kept because a press looks up its destination here later. An arrow is only created when its
    // entry is set, so the lookup never finds an empty one.
    previous_ = previous;
    next_ = next;
    arrow_menu = add(Menu::create(), z);
    const auto addArrow = [this](Vec2 position, int tag) {
        MenuItem* arrow = arrow_menu->addItem(
            "level_next_previous.png", position, [this](MenuItem* item) { level_redirect(item); }, tag);
        // The picture's far end is blank. Where that lies on the canvas, a stray tap on it must not end the level.
        arrow->setTouchArea(Rect::at({0, 0}, arrow->size() - Vec2{60, 0}));
        return arrow;
    };
    if (previous) addArrow(previous->position, kPreviousTag)->setScaleX(-1);
    if (next) addArrow(next->position, kNextTag);
    return arrow_menu;
}

void Level::level_redirect(MenuItem* arrow) {
    // Must precede the after() below, or the scene change would be cancelled with the rest.
    cancelTimers();
    audio().stopAllEffects();
    arrow_menu->setEnabled(false);
    TapSound();

    const bool isNext = arrow->tag() == kNextTag;
    const Arrow& way = isNext ? *next_ : *previous_;
    if (way.writesChainNumber) globals.isSelectedLevel = chainNumberOf(way.leadsTo);
    // The previous arrow is mirrored by a negative x scale. Carrying the sign along takes it to
    // (-1.1, 1.1) and back to (-1, 1) without flipping. The 0.4 seconds end before the scene
    // changes.
    const Vec2 facing{isNext ? 1 : -1, 1};
    arrow->run(scaleThrough(0.2f, {facing * 1.1f, facing}));
    after(0.5f, isNext ? &Level::NextScene : &Level::PreviousScene);
}

}  // namespace game

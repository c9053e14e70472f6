/*
 * Drives the game from the menus into a level and keeps it going until a condition holds. Entering
 * is a chain of taps, each of which must open the expected scene before the next is made. After
 * that a polling loop hands turns to the player registered for the current scene, so a level may
 * pass through several scenes. Failure at any stage surfaces as Stuck.
 */
#include "tools/autoplay/Playthrough.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "tools/autoplay/Player.h"

namespace autoplay {
namespace {

constexpr LevelEntry kLevels[] = {
    {"trip", 1, "trip"},
    {"hospital", 2, "Doctore_View"},
    {"cleaning", 3, "Swiming_Pool_Clening_View"},
    {"repair", 4, "Pool_Repair"},
    {"lost-and-found", 5, "HiddenObject"},
    {"spa", 6, "SpaView"},
    {"smoothie", 7, "smoothy"},
    {"lunch", 8, "Lunch_Back_View"},
    {"puppy", 9, "Puppy_View"},
    {"dress-up", 10, "DressUp_View"},
};

constexpr double kLongestLevelSeconds = 900;

void tapThrough(Hand& hand, const std::string& button, const std::string& nextScene) {
    const auto sight = hand.see(button);
    if (!sight) throw Stuck("cannot see " + button);
    hand.tap(sight->centre());
    if (!hand.waitUntil([&] { return hand.game().scene() == nextScene; }, 5)) throw Stuck(nextScene + " did not open");
}

}  // namespace

std::span<const LevelEntry> allLevels() {
    return kLevels;
}

// The result points into the static table, so it stays valid for the whole run.
const LevelEntry* findLevel(std::string_view name) {
    const auto* found = std::ranges::find(kLevels, name, &LevelEntry::name);
    return found == std::end(kLevels) ? nullptr : found;
}

void enterLevel(Hand& hand, const LevelEntry& level) {
    if (hand.game().scene() == "SplashActivity") tapThrough(hand, "play_portrait.png", "Main_Screen");
    if (hand.game().scene() == "Main_Screen") {
        hand.wait(3.2);
        tapThrough(hand, "mainscreen_play.png", "Level_Screen");
    }
    // With icon 6 this taps LS_level6.png and waits for SpaView.
    tapThrough(hand, fmt::format("LS_level{}.png", level.icon), level.firstScene);
}

void playUntil(Hand& hand, const Hand::Condition& condition) {
    const double deadline = hand.game().now() + kLongestLevelSeconds;
    // One player per scene for the length of this call, so a scene that is left and entered again
    // meets the same player with its progress kept.
    std::map<std::string, std::unique_ptr<Player>> players;
    while (!condition()) {
        if (hand.game().now() > deadline) throw Stuck("the level does not end");
        // No turn is taken during a change of scene, but the wait below still runs, so game time
        // moves on towards the deadline.
        if (!hand.game().isChangingScene()) {
            auto& player = players[hand.game().scene()];
            if (!player) {
                player = playerFor(hand.game().scene(), hand);
                hand.lookAtNewScene();
            }
            hand.letSayingEnd();
            player->takeTurn();
        }
        hand.wait(0.1);
    }
}

void finishLevel(Hand& hand) {
    playUntil(hand, [&] { return hand.game().scene() == "Level_Screen"; });
}

}  // namespace autoplay

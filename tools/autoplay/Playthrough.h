#pragma once

#include <span>

#include "tools/autoplay/Hand.h"

// Whole runs. Each throws Stuck if it cannot get there.
namespace autoplay {

struct LevelEntry {
    const char* name;
    int icon;
    const char* firstScene;
};

std::span<const LevelEntry> allLevels();
/// Null for an unknown name.
const LevelEntry* findLevel(std::string_view name);

/// From the splash, the title or the level screen, through the menus, until the level is running.
void enterLevel(Hand& hand, const LevelEntry& level);
/// Has each scene's player take turns until the condition holds.
void playUntil(Hand& hand, const Hand::Condition& condition);
/// Plays on until the level screen is back.
void finishLevel(Hand& hand);

}  // namespace autoplay

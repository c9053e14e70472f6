#pragma once

#include "Classes/app/Globals.h"
#include "engine/scene/Scene.h"

// Scenes ask for each other by name, so that no level needs another's header.
namespace game {

enum class SceneId {
    Splash,
    Title,
    LevelScreen,
    Hospital,
    Painting,
    Spa,
    Trip,
    Smoothie,
    PoolRepair,
    PoolCleaning,
    PoolDecoration,
    Lunch,
    LostAndFound,
    Puppy,
    DressUp,
    Vote,
};

/// A scene's source file holds one of these: `const Route kRoute{SceneId::Spa, SpaView::scene};`.
struct Route {
    Route(SceneId id, ScenePtr (*build)());
};

/// Null if no route leads there.
ScenePtr buildScene(SceneId id);

/// These two replace the running scene, and answer false if a change of scene is already under way.
bool cutTo(SceneId id);
bool roundFadeTo(SceneId id, float seconds);

}  // namespace game

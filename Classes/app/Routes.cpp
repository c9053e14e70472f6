/*
 * Keeps a table from scene ids to builder functions, which Route objects fill and buildScene()
 * reads for both kinds of scene change.
 */
#include "Classes/app/Routes.h"

#include <map>

#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "engine_additions/RoundFadeTransition.h"

namespace game {
namespace {

std::map<SceneId, ScenePtr (*)()>& routes() {
    // Created on first use, because Route objects in other source files may register before this
    // file's own statics are initialised.
    static std::map<SceneId, ScenePtr (*)()> table;
    return table;
}

}  // namespace

Route::Route(SceneId id, ScenePtr (*build)()) {
    routes()[id] = build;
}

ScenePtr buildScene(SceneId id) {
    const auto route = routes().find(id);
    return route == routes().end() ? nullptr : route->second();
}

bool cutTo(SceneId id) {
    return director().replace([id] { return buildScene(id); });
}

bool roundFadeTo(SceneId id, float seconds) {
    return director().replace([=] { return RoundFadeTransition::create(seconds, buildScene(id)); });
}

}  // namespace game

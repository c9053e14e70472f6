#pragma once

#include "support/GameTest.h"

namespace test {

inline void tapOn(HeadlessGame& game, std::string_view name) {
    const auto sight = game.see(name);
    ASSERT_TRUE(sight) << name << " is not in view";
    game.tap(sight->centre());
}

/// The title screen once everything on it answers.
struct LiveTitle : GameIn {
    LiveTitle() : GameIn(SceneId::Title) { wait(4.6); }
};

}  // namespace test

#pragma once

#include <map>

#include "tools/harness/HeadlessGame.h"

namespace autoplay {

struct SoakReport {
    /// Each error line, and each loop that was still sounding after its scene.
    std::vector<std::string> complaints;
    std::map<std::string, double> secondsByScene;
};

/// Abuses the whole game for a span of game time. The monkey alone would seldom get far into a level, so each round
/// opens a scene, lets its player get some way in, and only then hands it over.
SoakReport soak(harness::HeadlessGame& game, std::uint32_t seed, double seconds);

}  // namespace autoplay

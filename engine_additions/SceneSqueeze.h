#pragma once

#include "engine/scene/Director.h"

namespace engine {

/// The setting that holds the share of its height that a scene keeps, to leave room for the host's banner.
inline constexpr const char* kScaleRatioKey = "Scale_Ratio";

/// Makes every scene that the director brings up inherit the stored ratio.
void installSceneSqueeze(Director& director);

}  // namespace engine

#pragma once

#include "tools/harness/HeadlessGame.h"

namespace autoplay {

/// The thing in the room that is pictured in a thought bubble, if the bubble is in view.
std::optional<harness::Sight> wishedThing(const harness::HeadlessGame& game, std::string_view bubble);

}  // namespace autoplay

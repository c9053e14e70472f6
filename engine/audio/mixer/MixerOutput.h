#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

/// The sound device, through SDL_mixer; a silent output if there is none.
std::unique_ptr<AudioOutput> openMixerOutput();

}  // namespace engine

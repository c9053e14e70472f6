#pragma once

#include "engine/base/Colour.h"

namespace engine {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha };

/// Pictures are multiplied by their alpha when loaded, so the default is ordinary painting-over.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

enum class Sampling { Smooth, Nearest };

struct Paint {
    Colour tint{};
    Blend blend{};
    Sampling sampling = Sampling::Smooth;
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"

namespace engine {

/// What a particle file describes. tools/assetkit/particles.py, which writes them, explains each field.
struct ParticleEffect {
    struct Range {
        float least = 0;
        float most = 0;
    };

    /// Throws BadFile.
    static ParticleEffect parse(std::string_view propertyList);

    bool isEndless() const { return duration < 0; }

    std::string picture;
    int capacity = 0;
    float duration = 0;
    float rate = 0;
    Range life, startSize, speed, direction, rotation, spin;
    std::optional<Range> endSize;
    Vec2 offset;
    Vec2 area;
    Vec2 gravity;
    float drag = 0;
    std::vector<Colour> colours;
    float opacity = 1;
    float fade = 0;
    bool additive = false;
};

}  // namespace engine

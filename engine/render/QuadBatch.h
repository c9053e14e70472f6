#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/GlTexture.h"

namespace engine {

/// Collects textured quads, and draws each run that shares its GL state with one call.
class QuadBatch {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Colour colour;
    };

    struct State {
        std::shared_ptr<GlTexture> texture;
        Blend blend;
        Sampling sampling;
        Rect clip;
        bool alphaOnly;

        bool operator==(const State&) const = default;
    };

    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// The corners go round the quad.
    void add(const State& state, const std::array<Vertex, 4>& corners);
    void discard();
    /// Draws into the bound framebuffer, stretching `space` over its `viewport`, in pixels from the bottom left.
    void flush(Vec2 space, const Rect& viewport);

private:
    struct Run {
        State state;
        int vertexCount;
    };

    void useProgram(Vec2 space);

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    unsigned program_ = 0;
    int context_ = 0;
};

}  // namespace engine

#pragma once

#include <chrono>

#include "engine/render/Image.h"
#include "engine/render/Paint.h"

namespace engine {

/// Counts GL contexts. An object made under an earlier number went with its context, and must not be deleted.
int contextNumber();
void beginNewContext();

/// A block of pixels on the GPU.
class GlTexture {
public:
    /// With no `pixels` the content is undefined.
    GlTexture(int width, int height, const Colour* pixels = nullptr);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// What all of them hold together.
    static std::size_t bytesInUse();
    /// Deleting a large texture takes the GPU a while, so those let go are deleted a few a frame, for about this long.
    static void deleteLetGo(std::chrono::microseconds budget);

    unsigned id() const { return id_; }
    Vec2 size() const { return size_; }
    bool isLost() const { return context_ != contextNumber(); }

    void write(int x, int y, const Image& image);
    void bind(Sampling sampling);

private:
    unsigned id_ = 0;
    Vec2 size_;
    int context_ = contextNumber();
    Sampling sampling_ = Sampling::Nearest;
};

}  // namespace engine

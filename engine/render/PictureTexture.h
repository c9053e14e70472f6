#pragma once

#include <functional>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture whose pixels can be made again at any time: a picture file or a piece of text.
class PictureTexture final : public Texture {
public:
    PictureTexture(std::string name, Vec2 size, std::function<Image()> paint)
        : Texture(std::move(name), size), paint_(std::move(paint)) {}

    const Residence& residence() override;
    /// Counts a frame. A picture with storage of its own gives it up when it has not been drawn for some seconds.
    void age();

private:
    std::function<Image()> paint_;
    Residence residence_;
    int context_ = 0;
    int framesUnused_ = 0;
};

}  // namespace engine

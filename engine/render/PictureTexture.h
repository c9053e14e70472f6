#pragma once

#include <functional>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture whose pixels can be made again at any time: a picture file or a piece of text.
class PictureTexture final : public Texture {
public:
    PictureTexture(std::string name, Vec2 size, std::function<void(Image&)> paint)
        : Texture(std::move(name), size), paint_(std::move(paint)) {}

    const Residence& residence() override;
    /// Puts the pixels on the GPU ahead of their first use.
    void prepare();
    /// Counts a frame. If asked to make room, a picture with storage of its own that was last drawn some seconds ago
    /// gives it up.
    void age(bool makeRoom);

private:
    std::function<void(Image&)> paint_;
    Residence residence_;
    int context_ = 0;
    std::optional<int> framesSinceDrawn_;
};

}  // namespace engine

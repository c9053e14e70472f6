#pragma once

#include <functional>
#include <memory>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class BackgroundDeveloper;
class Development;

/// A texture whose pixels can be made again at any time: a picture file or a piece of text.
class PictureTexture final : public Texture {
public:
    PictureTexture(std::string name, Vec2 size, std::function<void(Image&)> paint)
        : Texture(std::move(name), size), paint_(std::move(paint)) {}

    /// For a picture that cannot be painted: it keeps its size, and shows nothing.
    static void paintNothing(Image& image) { image.reset(0, 0); }

    const Residence& residence() override;
    /// Puts the pixels on the GPU ahead of their first use.
    void prepare();
    bool isPrepared() const;
    /// Has the pixels developed by `developer`, for a later `prepare` (or the first draw) to put on the GPU.
    void developOn(BackgroundDeveloper& developer);
    bool isDeveloped() const;
    /// What it takes while it is developed.
    std::size_t bytesDeveloping() const;
    /// Counts a frame. If asked to make room, a picture with storage of its own that was last drawn some seconds ago
    /// gives it up.
    void age(bool makeRoom);

private:
    std::function<void(Image&)> paint_;
    std::shared_ptr<Development> developing_;
    Residence residence_;
    int context_ = 0;
    std::optional<int> framesSinceDrawn_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <vector>

#include "engine/render/GlTexture.h"
#include "engine/render/Texture.h"

namespace engine {

/// Finds pictures a place on the GPU. Transparent borders are left out, and small pictures share pages, because
/// overdraw and switching textures are what drawing costs. A page is freed with the last picture on it.
class PicturePages {
public:
    Residence store(const std::function<void(Image&)>& paint);

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    std::pair<std::shared_ptr<GlTexture>, Vec2> reserve(int width, int height);
    Shelf* shelfFor(int width, int height);

    /// Every picture is painted here first: fresh memory of that size costs as much as the decoding does.
    Image easel_;
    std::weak_ptr<GlTexture> openPage_;
    int pageSide_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace engine

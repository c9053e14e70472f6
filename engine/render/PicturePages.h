#pragma once

#include <functional>
#include <vector>

#include "engine/render/GlTexture.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture's pixels made ready for the GPU, which can be done on any thread: trimmed to their ink, with the
/// transparent border left out, premultiplied and surveyed.
struct DevelopedPicture {
    struct Survey {
        /// Where the kept pixels lie in the whole picture; no area if it has no ink.
        Rect ink;
        bool isLarge = false;
        bool opaque = false;
        std::vector<Patch> patches{};
    };

    Image image;
    Survey survey;
};

/// Finds pictures a place on the GPU. Transparent borders are left out, and small pictures share pages, because
/// overdraw and switching textures are what drawing costs. A page is freed with the last picture on it.
class PicturePages {
public:
    Residence store(const std::function<void(Image&)>& paint);
    /// Touches no GL state, so any thread may call it.
    static DevelopedPicture develop(const std::function<void(Image&)>& paint);
    Residence place(const DevelopedPicture& picture);

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    /// Leaves `image` trimmed and premultiplied.
    static DevelopedPicture::Survey develop(const std::function<void(Image&)>& paint, Image& image);
    Residence place(const Image& image, const DevelopedPicture::Survey& survey);
    std::pair<std::shared_ptr<GlTexture>, Vec2> reserve(int width, int height);
    Shelf* shelfFor(int width, int height);

    /// Every picture is painted here first: fresh memory of that size costs as much as the decoding does.
    Image easel_;
    std::weak_ptr<GlTexture> openPage_;
    int pageSide_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace engine

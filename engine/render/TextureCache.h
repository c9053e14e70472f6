#pragma once

#include <deque>
#include <unordered_map>

#include "engine/render/BackgroundDeveloper.h"
#include "engine/render/Texture.h"

namespace engine {

class PictureTexture;

/// Pictures by asset name or full path. Dropping an entry never harms whoever still shows it.
///
/// Asking for a picture only reads its file. It is decoded when first drawn, or before that on a thread of its own, so
/// a scene is built quickly and its loading hides behind the transition.
class TextureCache {
public:
    /// A missing or damaged picture is logged once, and gives a texture that shows nothing, at the size that the asset
    /// list gives it (none for a file that is not on the list).
    TexturePtr get(const std::string& file);
    /// Once a frame: frees large pictures that are out of use if memory is tight, has pictures that have been asked for
    /// and not drawn yet decoded in the background, and spends a little time putting decoded ones on the GPU.
    void tend();

    /// Has pictures that have been asked for and not drawn yet decoded in the background, as far as memory allows.
    /// Before drawing too, so that the pictures of a node made in this frame are decoded side by side.
    void developAhead();
    /// Whether pictures are being decoded in the background.
    bool isLoadingAhead() const { return !developing_.empty(); }

    void drop(const std::string& file) { entries_.erase(file); }
    void dropUnused();
    void clear() { entries_.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<PictureTexture>> entries_;
    std::deque<std::weak_ptr<PictureTexture>> undecoded_;
    std::deque<std::weak_ptr<PictureTexture>> developing_;
    std::size_t bytesAfterTending_ = 0;
    // Two threads, so that a large picture does not hold up the small ones behind it. Last, so that they stop first.
    BackgroundDeveloper developer_{2};
};

}  // namespace engine

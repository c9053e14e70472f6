#pragma once

#include <deque>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class PictureTexture;

/// Pictures by asset name or full path. Dropping an entry never harms whoever still shows it.
///
/// Asking for a picture only reads its file. It is decoded when first drawn, or before that by `tend`, so a
/// scene is built quickly and most of its loading hides behind the transition.
class TextureCache {
public:
    /// A missing or damaged picture is logged once, and gives a texture with no size.
    TexturePtr get(const std::string& file);
    /// Once a frame: frees large pictures that are out of use if memory is tight, and spends a little time on pictures
    /// that have been asked for and not drawn yet.
    void tend();

    void drop(const std::string& file) { entries_.erase(file); }
    void dropUnused();
    void clear() { entries_.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<PictureTexture>> entries_;
    std::deque<std::weak_ptr<PictureTexture>> undecoded_;
    std::size_t bytesAfterTending_ = 0;
};

}  // namespace engine

#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// Pictures by asset name or full path. Dropping an entry never harms whoever still shows it.
class TextureCache {
public:
    explicit TextureCache(bool preload) : preload_(preload) {}

    /// A missing or damaged picture is logged once, and gives a texture with no size.
    TexturePtr get(const std::string& file);

    void drop(const std::string& file) { entries_.erase(file); }
    void dropUnused();
    void clear() { entries_.clear(); }

private:
    bool preload_;
    std::unordered_map<std::string, TexturePtr> entries_;
};

}  // namespace engine

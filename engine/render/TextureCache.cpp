#include "engine/render/TextureCache.h"

#include "engine/Services.h"
#include "engine/files/Files.h"
#include "engine/render/PictureTexture.h"

namespace engine {
namespace {

// The texture keeps the file's bytes, not its name: a saved picture may be overwritten while it is on show.
TexturePtr load(const std::string& file) {
    const auto texture = files().load(file, [&](std::string png) {
        const Vec2 size = Image::measurePng(png);
        return std::make_shared<PictureTexture>(file, size, [png = std::move(png)] { return Image::fromPng(png); });
    });
    return texture ? *texture : std::make_shared<PictureTexture>(file, Vec2{}, [] { return Image(); });
}

}  // namespace

TexturePtr TextureCache::get(const std::string& file) {
    TexturePtr& texture = entries_[file];
    if (!texture) {
        texture = load(file);
        if (preload_) texture->residence();
    }
    return texture;
}

void TextureCache::dropUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine

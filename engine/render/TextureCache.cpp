#include "engine/render/TextureCache.h"

#include <malloc.h>

#include <chrono>

#include "engine/Services.h"
#include "engine/files/Files.h"
#include "engine/render/GlTexture.h"
#include "engine/render/PictureTexture.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kDecodingPerFrame{5};
// Beyond this much, a picture waits until it is drawn.
constexpr std::size_t kBytesDecodedAhead = 32 << 20;

// The texture keeps the file's bytes, not its name: a saved picture may be overwritten while it is on show.
std::shared_ptr<PictureTexture> load(const std::string& file) {
    const auto texture = files().load(file, [&](std::string png) {
        const Vec2 size = Image::measurePng(png);
        return std::make_shared<PictureTexture>(file, size, [png = std::move(png)] { return Image::fromPng(png); });
    });
    return texture ? *texture : std::make_shared<PictureTexture>(file, Vec2{}, [] { return Image(); });
}

}  // namespace

TexturePtr TextureCache::get(const std::string& file) {
    auto& texture = entries_[file];
    if (!texture) {
        texture = load(file);
        undecoded_.push_back(texture);
    }
    return texture;
}

void TextureCache::tend() {
    for (const auto& [file, texture] : entries_) texture->age();

    const auto deadline = std::chrono::steady_clock::now() + kDecodingPerFrame;
    const auto canAfford = [deadline] {
        return GlTexture::bytesInUse() < kBytesDecodedAhead && std::chrono::steady_clock::now() < deadline;
    };
    for (; !undecoded_.empty() && canAfford(); undecoded_.pop_front()) {
        if (const TexturePtr texture = undecoded_.front().lock()) texture->residence();
    }
}

void TextureCache::dropUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(undecoded_, [](const auto& texture) { return texture.expired(); });
#ifdef __GLIBC__
    // The allocator would keep the holes that the pictures leave, and the process would grow with every scene.
    malloc_trim(0);
#endif
}

}  // namespace engine

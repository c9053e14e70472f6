#include "engine/render/TextureCache.h"

#include <chrono>

#include "engine/Services.h"
#include "engine/files/Files.h"
#include "engine/render/GlTexture.h"
#include "engine/render/PictureTexture.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kPlacingPerFrame{3};
// Beyond this much, pictures wait until they are drawn, and those that have had their turn make room. The lunch break,
// the largest scene, holds 48 MiB, so that its hidden standing cats keep their pictures.
constexpr std::size_t kComfortableBytes = 52 << 20;
// While a scene is on its way in, the one going out still holds its pictures.
constexpr std::size_t kRoomForTheNextScene = 8 << 20;
// Each holds its decoded pixels until it is put on the GPU.
constexpr std::size_t kDevelopingBytes = 24 << 20;

// The texture keeps the file's bytes, not its name: a saved picture may be overwritten while it is on show.
std::shared_ptr<PictureTexture> load(const std::string& file) {
    const auto texture = files().load(file, [&](std::string png) {
        const Vec2 size = Image::measurePng(png);
        return std::make_shared<PictureTexture>(file, size,
                                                [png = std::move(png)](Image& image) { image.loadPng(png); });
    });
    if (texture) return *texture;
    // A picture's size is its hit box, and places its children: one that the build made keeps the size it was made
    // with, so that a damaged picture leaves a gap in the scene and nothing worse.
    const ListedAsset* built = files().listed(file);
    return std::make_shared<PictureTexture>(file, built ? built->pixels : Vec2{}, PictureTexture::paintNothing);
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
    for (const auto& [file, texture] : entries_) texture->age(GlTexture::bytesInUse() >= kComfortableBytes);

    // A frame whose drawing had to load something has had its share.
    const bool drawingLoaded = GlTexture::bytesInUse() > bytesAfterTending_;
    const auto deadline = std::chrono::steady_clock::now() + kPlacingPerFrame;
    for (auto next = developing_.begin(); next != developing_.end();) {
        const auto texture = next->lock();
        if (texture && (!texture->isDeveloped() || drawingLoaded || std::chrono::steady_clock::now() >= deadline)) {
            ++next;
            continue;
        }
        if (texture) texture->prepare();
        next = developing_.erase(next);
    }

    developAhead();
    bytesAfterTending_ = GlTexture::bytesInUse();
}

void TextureCache::developAhead() {
    std::size_t bytesDeveloping = 0;
    for (const auto& handle : developing_) {
        if (const auto texture = handle.lock()) bytesDeveloping += texture->bytesDeveloping();
    }
    const auto hasRoom = [&] {
        return bytesDeveloping < kDevelopingBytes &&
               GlTexture::bytesInUse() + bytesDeveloping < kComfortableBytes + kRoomForTheNextScene;
    };
    for (; !undecoded_.empty() && hasRoom(); undecoded_.pop_front()) {
        const auto texture = undecoded_.front().lock();
        if (!texture || texture->isPrepared()) continue;
        texture->developOn(developer_);
        bytesDeveloping += texture->bytesDeveloping();
        developing_.push_back(texture);
    }
}

void TextureCache::dropUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(undecoded_, [](const auto& texture) { return texture.expired(); });
    std::erase_if(developing_, [](const auto& texture) { return texture.expired(); });
}

}  // namespace engine

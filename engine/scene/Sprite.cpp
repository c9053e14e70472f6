/*
 * Ties together a sprite's texture, the region shown and the size it is drawn at: a new picture
 * resets the region to the whole texture, and drawing stretches the region over the size.
 */
#include "engine/scene/Sprite.h"

#include "engine/Services.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite(TexturePtr texture) {
    setAnchor({0.5f, 0.5f});
    setPicture(std::move(texture));
}

Sprite::Sprite(const std::string& file) : Sprite(textures().get(file)) {}

void Sprite::setPicture(const std::string& file) {
    setPicture(textures().get(file));
}

void Sprite::setPicture(TexturePtr texture) {
    swapTexture(std::move(texture));
    setSize(region_.size());
}

void Sprite::swapTexture(const std::string& file) {
    swapTexture(textures().get(file));
}

void Sprite::swapTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    region_ = texture_ ? texture_->bounds() : Rect{};
}

void Sprite::setRegion(const Rect& region) {
    region_ = region;
    setSize(region.size());
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget) {
    if (!texture_) return;
    // A flipped axis starts at the far edge and runs backwards: at width 100, the corner is 100
    // and the scale 100 - 200 = -100.
    const Vec2 corner{flippedX_ ? size().x : 0, flippedY_ ? size().y : 0};
    const Transform square = Transform::placing(corner, 0, size() - corner * 2);
    renderer.draw(*texture_, region_, toTarget * square, {colour(), blend_, sampling_});
}

}  // namespace engine

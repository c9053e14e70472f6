#pragma once

#include <string>

#include "engine/render/Paint.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. A missing or damaged picture gives a sprite that shows nothing, at the size that
/// the asset list gives it.
class Sprite : public Node {
public:
    explicit Sprite(TexturePtr texture = nullptr);
    explicit Sprite(const std::string& file);

    static std::shared_ptr<Sprite> create(const std::string& file) { return std::make_shared<Sprite>(file); }

    /// Shows another picture and takes its size.
    void setPicture(const std::string& file);
    void setPicture(TexturePtr texture);
    /// Stretches the whole of another picture over the size that the sprite has.
    void swapTexture(const std::string& file);
    void swapTexture(TexturePtr texture);
    /// Shows only part of the picture, and takes that size. The region's y counts rows from the first.
    void setRegion(const Rect& region);
    const TexturePtr& texture() const { return texture_; }

    /// Flipping mirrors the picture alone, not the children or the box.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }
    void setSampling(Sampling sampling) { sampling_ = sampling; }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    TexturePtr texture_;
    Rect region_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    Blend blend_;
    Sampling sampling_ = Sampling::Smooth;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTarget;

/// What `RenderTexture::paint` hands out to draw with.
class Painter {
public:
    explicit Painter(Renderer& renderer) : renderer_(renderer) {}

    /// Draws a visible node and its children with the node's own transform, but not its ancestors'.
    void draw(Node* node) { node->render(renderer_, {}); }
    /// The same, leaving the colours as they are.
    void drawAlphaOnly(Node* node);

private:
    Renderer& renderer_;
};

/// A sprite whose picture is drawn by code and persists. It starts transparent.
///
/// Its texture's rows run bottom-up: another sprite that shows it must be flipped, and counts a region's y from the
/// bottom. The render texture itself is upright.
class RenderTexture : public Sprite {
public:
    enum class Alpha { Keep, Drop };

    explicit RenderTexture(Vec2 size);

    static std::shared_ptr<RenderTexture> create(Vec2 size) { return std::make_shared<RenderTexture>(size); }

    void clear(Colour colour = kTransparent);
    void paint(const std::function<void(Painter&)>& strokes);

    /// Upright, with the colours not multiplied by the alpha.
    Image image(Alpha alpha = Alpha::Keep) const;
    /// Writes a PNG of that name to the writable folder (`Files::writeData`), and says whether it worked.
    [[nodiscard]] bool save(const std::string& name, Alpha alpha) const;

private:
    std::shared_ptr<RenderTarget> target_;
};

}  // namespace engine

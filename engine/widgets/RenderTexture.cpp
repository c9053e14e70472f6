/*
 * Uses a render target as the sprite's own picture, so whatever `paint` draws into it shows where
 * the sprite is. The pixels can be read back as an upright image, which `save` encodes as a PNG.
 */
#include "engine/widgets/RenderTexture.h"

#include "engine/Services.h"
#include "engine/files/Files.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

void Painter::drawAlphaOnly(Node* node) {
    renderer_.alphaOnly([&] { draw(node); });
}

RenderTexture::RenderTexture(Vec2 size) : target_(renderer().makeTarget(size)) {
    setPicture(target_);
    setFlippedY(true);
}

void RenderTexture::clear(Colour colour) {
    target_->clear(colour);
}

void RenderTexture::paint(const std::function<void(Painter&)>& strokes) {
    Painter painter(renderer());
    // The painter lives only for this call, so `strokes` must not keep a reference to it.
    renderer().drawInto(*target_, [&] { strokes(painter); });
}

Image RenderTexture::image(Alpha alpha) const {
    Image image = target_->read();
    image.flipRows();
    alpha == Alpha::Keep ? image.unpremultiply() : image.makeOpaque();
    return image;
}

bool RenderTexture::save(const std::string& name, Alpha alpha) const {
    // Taken before the write, because the name may resolve to another path afterwards.
    const std::string before = files().writablePath(name);
    const bool saved = files().writeData(name, image(alpha).toPng());
    // Whoever loads the file next must get this picture, not one that had its name before, wherever it now lies.
    textures().drop(before);
    textures().drop(files().writablePath(name));
    return saved;
}

}  // namespace engine

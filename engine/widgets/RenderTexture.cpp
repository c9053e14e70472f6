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
    renderer().drawInto(*target_, [&] { strokes(painter); });
}

Image RenderTexture::image(Alpha alpha) const {
    Image image = target_->read();
    image.flipRows();
    alpha == Alpha::Keep ? image.unpremultiply() : image.makeOpaque();
    return image;
}

bool RenderTexture::save(const std::string& name, Alpha alpha) const {
    const std::string path = files().writablePath(name);
    // Whoever loads the file next must get this picture, not one that had its name before.
    textures().drop(path);
    return files().writeData(name, image(alpha).toPng());
}

}  // namespace engine

#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

RenderTarget::RenderTarget(Vec2 size)
    : Texture("render texture", {std::max<int>(size.x, 1), std::max<int>(size.y, 1)}) {}

RenderTarget::~RenderTarget() {
    if (residence_.storage && !residence_.storage->isLost()) glDeleteFramebuffers(1, &framebuffer_);
}

const Residence& RenderTarget::residence() {
    if (residence_.storage && !residence_.storage->isLost()) return residence_;
    const Image content = backup_.pixels.empty() ? Image(size().x, size().y) : std::move(backup_);
    backup_ = {};
    residence_ = {std::make_shared<GlTexture>(content.width, content.height, content.pixels.data()), bounds(), {}};
    glGenFramebuffers(1, &framebuffer_);
    whileBound([this] {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, residence_.storage->id(), 0);
    });
    return residence_;
}

unsigned RenderTarget::bind() {
    residence();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    rebind(framebuffer_);
    return previous;
}

// A software rasteriser keeps every picture that a pass drew with until it reuses that pass's slot, and it opens a new
// slot whenever the last pass is still being drawn. So a pass into a texture followed at once by the frame left the
// frame's pictures held by a second slot, deleted or not, until some later frame had such a pass again: the pictures of
// scenes long gone stayed in memory, up to 20 MiB at a time. Waiting here keeps to one slot. Passes into textures come
// at most once a frame (a brush stroke) and mostly far less often (a mask, an x-ray, a photograph).
void RenderTarget::finish() {
    glFinish();
}

void RenderTarget::rebind(unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void RenderTarget::clear(Colour colour) {
    whileBound([colour] {
        glClearColor(colour.red / 255.0f, colour.green / 255.0f, colour.blue / 255.0f, colour.alpha / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    });
}

Image RenderTarget::read() {
    Image image(size().x, size().y);
    whileBound([&] { glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data()); });
    return image;
}

void RenderTarget::backUp() {
    if (residence_.storage && !residence_.storage->isLost()) backup_ = read();
}

}  // namespace engine

/*
 * Tracks textures by the GL context that they were made in, and spreads their deletion over time.
 * A destroyed texture leaves its id in a shared list, which deleteLetGo() works through from the
 * front and beginNewContext() discards, as those ids mean nothing in the next context. The list
 * and counters have no lock, so textures belong to one thread.
 */
#include "engine/render/GlTexture.h"

#include <GLES2/gl2.h>

#include <vector>

namespace engine {
namespace {

int currentContext = 1;
std::size_t totalBytes = 0;
// Of the current context, in the order they were let go.
std::vector<GLuint> letGo;

std::size_t bytesFor(Vec2 size) {
    return static_cast<std::size_t>(size.x * size.y) * sizeof(Colour);
}

}  // namespace

int contextNumber() {
    return currentContext;
}

void beginNewContext() {
    ++currentContext;
    letGo.clear();
}

GlTexture::GlTexture(int width, int height, const Colour* pixels) : size_(width, height) {
    totalBytes += bytesFor(size_);
    glGenTextures(1, &id_);
    // sampling_ starts as Nearest, so this sets both filters; GL's default for shrinking needs
    // mipmaps, which are not made here.
    bind(Sampling::Smooth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlTexture::~GlTexture() {
    totalBytes -= bytesFor(size_);
    if (!isLost()) letGo.push_back(id_);
}

void GlTexture::deleteLetGo(std::chrono::microseconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    std::size_t deleted = 0;
    // The first is deleted whatever the budget, so the list shrinks even when the budget is 0.
    while (deleted < letGo.size() && (deleted == 0 || std::chrono::steady_clock::now() < deadline)) {
        glDeleteTextures(1, &letGo[deleted++]);
    }
    letGo.erase(letGo.begin(), letGo.begin() + static_cast<std::ptrdiff_t>(deleted));
}

std::size_t GlTexture::bytesInUse() {
    return totalBytes;
}

void GlTexture::write(int x, int y, const Image& image) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

void GlTexture::bind(Sampling sampling) {
    glBindTexture(GL_TEXTURE_2D, id_);
    if (sampling == sampling_) return;
    sampling_ = sampling;
    const GLint filter = sampling == Sampling::Smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace engine

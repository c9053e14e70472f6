/*
 * Puts a picture's pixels on the GPU when they are first wanted, and can let go of them once they
 * have long been out of use. Pixels developed in the background are placed if there are some;
 * otherwise they are painted on the spot. The context number noted with them tells whether they
 * still hold, so a new GL context makes the next prepare start over.
 */
#include "engine/render/PictureTexture.h"

#include <utility>

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/BackgroundDeveloper.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kFramesKeptUnused = 6 * 60;

}  // namespace

const Residence& PictureTexture::residence() {
    framesSinceDrawn_ = 0;
    prepare();
    return residence_;
}

void PictureTexture::prepare() {
    if (isPrepared()) return;
    // Noted before the work, so that a picture that fails counts as prepared and is not tried
    // again at each draw.
    context_ = contextNumber();
    residence_ = {};
    try {
        residence_ = developing_ ? renderer().pages().place(std::exchange(developing_, nullptr)->take())
                                 : renderer().pages().store(paint_);
    } catch (const BadFile& error) {
        files().reportFault(name(), fmt::format("Cannot load \"{}\": {}", name(), error.what()));
        // Pixels are made again after a lost context: these would fail again, and say so again.
        paint_ = paintNothing;
    }
}

bool PictureTexture::isPrepared() const {
    return context_ == contextNumber();
}

void PictureTexture::developOn(BackgroundDeveloper& developer) {
    developing_ = developer.develop(paint_);
}

bool PictureTexture::isDeveloped() const {
    return !developing_ || developing_->isDone();
}

std::size_t PictureTexture::bytesDeveloping() const {
    return developing_ ? static_cast<std::size_t>(size().x * size().y) * sizeof(Colour) : 0;
}

void PictureTexture::age(bool makeRoom) {
    if (!framesSinceDrawn_ || residence_.storage.use_count() != 1) return;
    if (++*framesSinceDrawn_ < kFramesKeptUnused || !makeRoom) return;
    residence_ = {};
    // As before the first prepare, so that the next draw makes the pixels again.
    context_ = 0;
}

}  // namespace engine

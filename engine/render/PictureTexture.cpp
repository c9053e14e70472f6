#include "engine/render/PictureTexture.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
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
    if (context_ == contextNumber()) return;
    context_ = contextNumber();
    residence_ = {};
    try {
        residence_ = renderer().pages().store(paint_);
    } catch (const BadFile& error) {
        logError("Cannot load \"{}\": {}", name(), error.what());
    }
}

void PictureTexture::age(bool makeRoom) {
    if (!framesSinceDrawn_ || residence_.storage.use_count() != 1) return;
    if (++*framesSinceDrawn_ < kFramesKeptUnused || !makeRoom) return;
    residence_ = {};
    context_ = 0;
}

}  // namespace engine

#include "engine/render/PictureTexture.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kFramesKeptUnused = 6 * 60;

}  // namespace

const Residence& PictureTexture::residence() {
    framesUnused_ = 0;
    if (context_ == contextNumber()) return residence_;
    context_ = contextNumber();
    residence_ = {};
    try {
        residence_ = renderer().pages().store(paint_());
    } catch (const BadFile& error) {
        logError("Cannot load \"{}\": {}", name(), error.what());
    }
    return residence_;
}

void PictureTexture::age() {
    if (residence_.storage.use_count() != 1 || ++framesUnused_ < kFramesKeptUnused) return;
    residence_ = {};
    context_ = 0;
}

}  // namespace engine

#include "engine/render/PictureTexture.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

const Residence& PictureTexture::residence() {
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

}  // namespace engine

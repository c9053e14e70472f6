#pragma once

#include "engine/render/GlTexture.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture that can be drawn into. Its rows run bottom-up.
class RenderTarget final : public Texture {
public:
    explicit RenderTarget(Vec2 size);
    ~RenderTarget() override;

    const Residence& residence() override;
    /// Has GL draw into it while `drawing` runs, and waits until that is done.
    template <class Drawing>
    void whileBound(const Drawing& drawing) {
        const unsigned previous = bind();
        drawing();
        finish();
        rebind(previous);
    }

    void clear(Colour colour);
    Image read();
    /// Keeps a copy of the content, to be put back if the context is lost.
    void backUp();

private:
    unsigned bind();
    static void finish();
    static void rebind(unsigned framebuffer);

    Residence residence_;
    unsigned framebuffer_ = 0;
    Image backup_;
};

}  // namespace engine

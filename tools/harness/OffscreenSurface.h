#pragma once

#include "engine/render/Image.h"

namespace harness {

/// A GL context on a surface that nobody sees.
class OffscreenSurface {
public:
    static constexpr engine::Vec2 kSize{1024, 768};

    /// The process's surface, current from the first call on. Throws std::runtime_error if there is no GL.
    static OffscreenSurface& shared();

    /// Destroys the context, with everything in it, and makes a new one.
    void recreate();
    /// What was last drawn, upright.
    engine::Image read() const;

private:
    OffscreenSurface();

    void* display_;
    void* config_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace harness

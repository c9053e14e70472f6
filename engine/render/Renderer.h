#pragma once

#include <functional>

#include "engine/render/PicturePages.h"
#include "engine/render/QuadBatch.h"

namespace engine {

class RenderTarget;

/// Draws pictures with OpenGL ES 2, on the host's surface or into a render target.
class Renderer {
public:
    using Drawing = std::function<void()>;

    /// The canvas is stretched over the surface on each axis.
    Vec2 canvasSize() const { return canvas_; }
    void setCanvasSize(Vec2 size) { canvas_ = size; }
    void setSurfaceSize(Vec2 pixels) { setSurface(pixels, {{}, pixels}); }
    /// Or over `area` of it, in pixels from the top left, for a host that keeps the canvas's shape. The rest of the
    /// surface is cleared to black. Render targets are not affected.
    void setSurface(Vec2 pixels, const Rect& area) {
        surface_ = pixels;
        area_ = area;
    }
    /// From a pixel of the surface, counted from the top left, to the canvas.
    Vec2 canvasPoint(Vec2 pixel) const;

    void drawFrame(const Drawing& drawing);
    void drawInto(RenderTarget& target, const Drawing& drawing);

    // Inside one of the two above:

    /// Draws a `region` of the texture, first row on top, over the unit square as `square` places it.
    void draw(Texture& texture, const Rect& region, const Transform& square, const Paint& paint);
    void clipped(const Rect& window, const Drawing& drawing);
    void alphaOnly(const Drawing& drawing);

    PicturePages& pages() { return pages_; }
    std::shared_ptr<RenderTarget> makeTarget(Vec2 size);
    void backUpTargets();
    void forgetContext() { beginNewContext(); }

private:
    void runPass(Vec2 space, const Drawing& drawing);
    void addQuad(const Residence& home, const Rect& part, const Transform& pixelToTarget, const Paint& paint);
    Paint cheapestEquivalent(Paint paint, const Residence& home, const Transform& pixelToTarget) const;
    bool coversEverything(const Transform& pixelToTarget, const Rect& part) const;

    Vec2 canvas_{1, 1};
    Vec2 surface_{1, 1};
    Rect area_{{}, {1, 1}};
    PicturePages pages_;
    QuadBatch batch_;
    std::vector<std::weak_ptr<RenderTarget>> targets_;

    // The pass under way.
    Rect space_;
    Rect clip_;
    bool alphaOnly_ = false;
    const Texture* target_ = nullptr;
};

}  // namespace engine

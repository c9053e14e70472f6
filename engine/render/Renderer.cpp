/*
 * Turns the draw calls of one pass, over the canvas or into a render target, into quads for the
 * batch. Each picture is cut down to its ink, given the cheapest state that looks the same, and
 * stored with the clip and alpha mode of that moment. The quads are drawn once the callback has
 * returned. Passes share the batch, the space and the clip, so one must not start inside another.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <utility>

#include "engine/render/RenderTarget.h"

namespace engine {
namespace {

constexpr Blend kOverwrite{BlendFactor::One, BlendFactor::Zero};
// Leaving a level lets go of some 30 MiB of pictures, which would take 10 ms to delete at once.
constexpr std::chrono::microseconds kDeletingPerFrame{1000};

bool isUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

bool isSolid(const Residence& home, const Paint& paint) {
    return home.opaque && paint.tint.alpha == 255 && paint.blend == Blend{};
}

/// What is left of `whole` round `inner`: above, below, left and right.
std::array<Rect, 4> marginsOf(const Rect& whole, const Rect& inner) {
    // The first two take the full width and the others only the height between them, so none
    // overlap: 20 to 80 within 0 to 100 on both axes leaves two strips of 100 x 20 and two of 20 x
    // 60.
    return {Rect{whole.min, {whole.max.x, inner.min.y}}, Rect{{whole.min.x, inner.max.y}, whole.max},
            Rect{{whole.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
            Rect{{inner.max.x, inner.min.y}, {whole.max.x, inner.max.y}}};
}

}  // namespace

// Pixels count downwards and the canvas upwards. With a canvas of 800 x 600 over an area of 1600 x
// 1200 at (100, 0), pixel (500, 300) is (400, 300) in the area and (200, 450) on the canvas.
Vec2 Renderer::canvasPoint(Vec2 pixel) const {
    const Vec2 inArea = pixel - area_.min;
    return {inArea.x * canvas_.x / area_.width(), canvas_.y - inArea.y * canvas_.y / area_.height()};
}

void Renderer::drawFrame(const Drawing& drawing) {
    runPass(canvas_, drawing);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL counts from the bottom: on a surface 1000 high, an area from 100 to 700 starts at 1000 -
    // 700 = 300.
    batch_.flush(canvas_, Rect::at({area_.min.x, surface_.y - area_.max.y}, area_.size()));
    // After the flush, because the batch shares ownership of its textures until then.
    GlTexture::deleteLetGo(kDeletingPerFrame);
}

void Renderer::drawInto(RenderTarget& target, const Drawing& drawing) {
    // While this is set, draw skips the target's own picture: GL cannot read a texture that it is
    // drawing into.
    target_ = &target;
    runPass(target.size(), drawing);
    target_ = nullptr;
    target.whileBound([&] { batch_.flush(target.size(), {{}, target.size()}); });
}

void Renderer::runPass(Vec2 space, const Drawing& drawing) {
    space_ = clip_ = {{}, space};
    drawing();
}

void Renderer::draw(Texture& texture, const Rect& region, const Transform& square, const Paint& paint) {
    // Here even clear pixels wipe what lies under them, so a clear tint still has to be drawn, and
    // so do the margins round the ink.
    const bool clearPixelsCount = paint.blend.destination == BlendFactor::Zero;
    if (paint.tint.alpha == 0 && !clearPixelsCount) return;
    const Rect onTarget = square.bounds({{0, 0}, {1, 1}});
    if (&texture == target_ || !region.hasArea() || !onTarget.intersection(clip_).hasArea()) return;

    // Asked for only when the picture would show, since this may have to decode and upload it.
    const Residence& home = texture.residence();
    const Rect part = region.intersection(home.ink);
    if (!home.storage || !part.hasArea()) return;

    // Rows run down and the square's y runs up, hence the minus. For rows 20 to 70, row 20 lands
    // at (20 - 70) / -50 = 1, the top, and row 70 at 0.
    const Vec2 perPixel{1 / region.width(), -1 / region.height()};
    const Transform pixelToTarget =
        square * Transform::placing(Vec2{-region.min.x, -region.max.y} * perPixel, 0, perPixel);
    // Nothing batched so far would be seen under this picture.
    if (isSolid(home, paint) && coversEverything(pixelToTarget, part)) batch_.discard();
    // Small pictures keep the usual state, so as not to break their run in two.
    const bool isLarge = onTarget.width() * onTarget.height() > space_.width() * space_.height() / 8;
    const Paint cheapest = isLarge ? cheapestEquivalent(paint, home, pixelToTarget) : paint;

    // Turned patches could show hairline cracks between them. Where the opaque ones cover much of the target, they go
    // first, in a run of their own without blending, which also lets the rasteriser drop what lies under them.
    if (!home.patches.empty() && isUpright(pixelToTarget) && !clearPixelsCount) {
        const float pixelArea = std::abs(pixelToTarget.xAxis.x * pixelToTarget.yAxis.y);
        const bool splits = paint.tint.alpha == 255 && paint.blend == Blend{} &&
                            home.opaqueArea * pixelArea > space_.width() * space_.height() / 8;
        // Without a split the first round matches no patch and the second takes them all.
        for (const bool opaque : {true, false}) {
            const Paint patchPaint = opaque && splits ? Paint{cheapest.tint, kOverwrite, cheapest.sampling} : cheapest;
            for (const Patch& patch : home.patches) {
                const Rect piece = patch.box.intersection(part);
                if ((patch.opaque && splits) == opaque && piece.hasArea()) {
                    addQuad(home, piece, pixelToTarget, patchPaint);
                }
            }
        }
        return;
    }
    addQuad(home, part, pixelToTarget, cheapest);
    if (!clearPixelsCount) return;
    for (const Rect& margin : marginsOf(region, part)) {
        // The texels here lie outside the stored ink and may belong to another picture on the
        // page; the transparent tint multiplies them to nothing.
        addQuad(home, margin, pixelToTarget, {kTransparent, paint.blend, paint.sampling});
    }
}

// An opaque picture needs no blending, and one that lands pixel on pixel needs no smoothing.
Paint Renderer::cheapestEquivalent(Paint paint, const Residence& home, const Transform& pixelToTarget) const {
    if (isSolid(home, paint)) paint.blend = kOverwrite;
    const auto isWhole = [](float value) { return std::abs(value - std::round(value)) < 0.002f; };
    const auto isUnit = [](float step) { return std::abs(std::abs(step) - 1) < 1e-5f; };
    // A unit must be a pixel, which on the surface holds only if the canvas is not stretched. A
    // step of -1 counts too, as upright pictures have it on y.
    if ((target_ || area_.size() == canvas_) && isUpright(pixelToTarget) && isUnit(pixelToTarget.xAxis.x) &&
        isUnit(pixelToTarget.yAxis.y) && isWhole(pixelToTarget.origin.x) && isWhole(pixelToTarget.origin.y)) {
        paint.sampling = Sampling::Nearest;
    }
    return paint;
}

// A clip smaller than the space fails this test as well. Turned pictures are ruled out because
// their bounds reach beyond their edges, and alpha-only drawing because the colours below stay
// visible.
bool Renderer::coversEverything(const Transform& pixelToTarget, const Rect& part) const {
    return isUpright(pixelToTarget) && !alphaOnly_ && pixelToTarget.bounds(part).intersection(clip_) == space_;
}

// Texel coordinates are fractions of the storage: pixel 30 of a picture with offset 100, in
// storage 1024 wide, is at 130 / 1024.
void Renderer::addQuad(const Residence& home, const Rect& part, const Transform& pixelToTarget, const Paint& paint) {
    const Vec2 perTexel{1 / home.storage->size().x, 1 / home.storage->size().y};
    const Colour tint = paint.tint.premultiplied();
    const auto corner = [&](float x, float y) {
        return QuadBatch::Vertex{pixelToTarget({x, y}), (Vec2{x, y} + home.offset) * perTexel, tint};
    };
    batch_.add({home.storage, paint.blend, paint.sampling, clip_, alphaOnly_},
               {corner(part.min.x, part.min.y), corner(part.max.x, part.min.y), corner(part.max.x, part.max.y),
                corner(part.min.x, part.max.y)});
}

void Renderer::clipped(const Rect& window, const Drawing& drawing) {
    // Nested windows can only narrow the clip.
    const Rect outer = std::exchange(clip_, clip_.intersection(window));
    if (clip_.hasArea()) drawing();
    clip_ = outer;
}

void Renderer::alphaOnly(const Drawing& drawing) {
    const bool before = std::exchange(alphaOnly_, true);
    drawing();
    alphaOnly_ = before;
}

std::shared_ptr<RenderTarget> Renderer::makeTarget(Vec2 size) {
    std::erase_if(targets_, [](const auto& target) { return target.expired(); });
    auto target = std::make_shared<RenderTarget>(size);
    targets_.push_back(target);
    return target;
}

// Has to run while the context still lives: a target whose storage is already lost keeps the
// backup it had.
void Renderer::backUpTargets() {
    for (const auto& handle : targets_) {
        if (const auto target = handle.lock()) target->backUp();
    }
}

}  // namespace engine

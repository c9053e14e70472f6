#include "engine/render/PicturePages.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestSharedSide = 320;

Rect grown(const Rect& rect) {
    return {rect.min - Vec2{1, 1}, rect.max + Vec2{1, 1}};
}

}  // namespace

Residence PicturePages::store(const Image& image) {
    const Rect inked = image.inkBounds();
    if (!inked.hasArea()) return {};

    // One pixel more than the ink keeps its edge smooth, and one more again keeps the neighbours from bleeding in.
    const Rect ink = grown(inked).intersection({{}, {image.width, image.height}});
    const Rect stored = grown(ink);
    Image pixels = image.cropped(stored);
    pixels.premultiply();

    const auto [storage, corner] = reserve(pixels.width, pixels.height);
    storage->write(corner.x, corner.y, pixels);
    return {storage, ink, corner - stored.min, pixels.isOpaque()};
}

std::pair<std::shared_ptr<GlTexture>, Vec2> PicturePages::reserve(int width, int height) {
    if (width > kLargestSharedSide || height > kLargestSharedSide)
        return {std::make_shared<GlTexture>(width, height), {}};

    auto page = openPage_.lock();
    Shelf* shelf = page && !page->isLost() ? shelfFor(width, height) : nullptr;
    if (!shelf) {
        openPage_ = page = std::make_shared<GlTexture>(kPageSide, kPageSide);
        shelves_.clear();
        shelf = shelfFor(width, height);
    }
    shelf->used += width;
    return {page, {shelf->used - width, shelf->top}};
}

PicturePages::Shelf* PicturePages::shelfFor(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.used + width <= kPageSide;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    const bool wastesRoom = !best || best->height > 2 * height;
    return wastesRoom && top + height <= kPageSide ? &shelves_.emplace_back(Shelf{top, height}) : best;
}

}  // namespace engine

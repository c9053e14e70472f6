#include "engine/render/PicturePages.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestSharedSide = 320;

Rect grown(const Rect& rect) {
    return {rect.min - Vec2{1, 1}, rect.max + Vec2{1, 1}};
}

}  // namespace

Residence PicturePages::store(Image image) {
    const Rect inked = image.inkBounds();
    if (!inked.hasArea()) return {};
    // One pixel more than the ink keeps its edge smooth.
    const Rect ink = grown(inked).intersection({{}, {image.width, image.height}});
    image.cropTo(ink);
    image.premultiply();
    if (image.width > kLargestSharedSide || image.height > kLargestSharedSide) {
        return {std::make_shared<GlTexture>(image.width, image.height, image.pixels.data()), ink, -ink.min,
                image.isOpaque()};
    }

    // A copy of its edge all round keeps the neighbours on the page from bleeding in.
    const Image framed = image.cropped(grown({{}, ink.size()}));
    const auto [page, corner] = reserve(framed.width, framed.height);
    page->write(corner.x, corner.y, framed);
    return {page, ink, corner - grown(ink).min, image.isOpaque()};
}

std::pair<std::shared_ptr<GlTexture>, Vec2> PicturePages::reserve(int width, int height) {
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

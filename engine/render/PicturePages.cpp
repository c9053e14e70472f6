#include "engine/render/PicturePages.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
// The first screen has few pictures, and a large page would hold up its first frame.
constexpr int kFirstPageSide = 384;
constexpr int kLargestSharedSide = 320;
constexpr int kCellSide = 32;

Rect grown(const Rect& rect) {
    return {rect.min - Vec2{1, 1}, rect.max + Vec2{1, 1}};
}

bool hasInkNear(const Image& image, const Rect& cell) {
    const Rect near = grown(cell).intersection({{}, {image.width, image.height}});
    for (int y = near.min.y; y < near.max.y; ++y) {
        const Colour* row = &image.at(near.min.x, y);
        if (std::any_of(row, row + static_cast<int>(near.width()), [](Colour pixel) { return pixel.alpha; }))
            return true;
    }
    return false;
}

/// Each band's runs of inked cells, joined to the run above when that is just as wide.
std::vector<Rect> patchesOf(const Image& image, Vec2 origin) {
    std::vector<Rect> patches;
    const auto keep = [&](const Rect& run) {
        const auto above = std::ranges::find_if(patches, [&](const Rect& patch) {
            return patch.max.y == run.min.y && patch.min.x == run.min.x && patch.max.x == run.max.x;
        });
        above == patches.end() ? patches.push_back(run) : void(above->max.y = run.max.y);
    };
    for (int top = 0; top < image.height; top += kCellSide) {
        int runStart = 0;
        for (int left = 0; left < image.width + kCellSide; left += kCellSide) {
            if (left < image.width && hasInkNear(image, Rect::at({left, top}, {kCellSide, kCellSide}))) continue;
            if (left > runStart) keep(Rect::at(origin + Vec2{runStart, top}, {left - runStart, kCellSide}));
            runStart = left + kCellSide;
        }
    }
    return patches;
}

}  // namespace

Residence PicturePages::store(const std::function<void(Image&)>& paint) {
    Image& image = easel_;
    paint(image);
    const Rect inked = image.inkBounds();
    if (!inked.hasArea()) return {};
    // One pixel more than the ink keeps its edge smooth.
    const Rect ink = grown(inked).intersection({{}, {image.width, image.height}});
    const bool isLarge = ink.width() > kLargestSharedSide || ink.height() > kLargestSharedSide;
    // A veil needs only one pixel, which its own storage repeats in every direction.
    image.cropTo(isLarge && image.isOneColour() ? Rect{{0, 0}, {1, 1}} : ink);
    image.premultiply();
    if (isLarge) {
        const bool opaque = image.isOpaque();
        return {std::make_shared<GlTexture>(image.width, image.height, image.pixels.data()), ink, -ink.min, opaque,
                opaque || image.pixels.size() == 1 ? std::vector<Rect>{} : patchesOf(image, ink.min)};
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
        pageSide_ = pageSide_ == 0 ? kFirstPageSide : kPageSide;
        openPage_ = page = std::make_shared<GlTexture>(pageSide_, pageSide_);
        shelves_.clear();
        shelf = shelfFor(width, height);
    }
    shelf->used += width;
    return {page, {shelf->used - width, shelf->top}};
}

PicturePages::Shelf* PicturePages::shelfFor(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.used + width <= pageSide_;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    const bool wastesRoom = !best || best->height > 2 * height;
    return wastesRoom && top + height <= pageSide_ ? &shelves_.emplace_back(Shelf{top, height}) : best;
}

}  // namespace engine

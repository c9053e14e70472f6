/*
 * Turns painted pictures into places on GPU textures, in two steps. develop() works in memory
 * alone: it paints, trims to the ink, premultiplies and surveys the result, so it can run on
 * another thread. place() makes the GL calls and so needs the context's thread; it gives a large
 * picture its own texture and copies a small one to a shared page. store() does both, reusing the
 * memory of easel_.
 */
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

enum class Cell { Clear, Opaque, Partly };

/// Smoothing reads one pixel beyond a cell, so those count too.
Cell cellAt(const Image& image, const Rect& cell) {
    // Clipped, so that what lies outside the picture does not count as clear. In a large picture
    // the cell at (32, 0) looks at columns 31 to 64 and rows 0 to 32.
    const Rect near = grown(cell).intersection({{}, {image.width, image.height}});
    bool anyInk = false;
    bool allOpaque = true;
    for (int y = near.min.y; y < near.max.y; ++y) {
        const Colour* row = &image.at(near.min.x, y);
        for (const Colour* pixel = row; pixel != row + static_cast<int>(near.width()); ++pixel) {
            anyInk |= pixel->alpha != 0;
            allOpaque &= pixel->alpha == 255;
        }
    }
    return allOpaque ? Cell::Opaque : anyInk ? Cell::Partly : Cell::Clear;
}

/// Each band's runs of alike inked cells, joined to the run above when that is alike and just as wide.
std::vector<Patch> patchesOf(const Image& image, Vec2 origin) {
    std::vector<Patch> patches;
    const auto keep = [&](const Patch& run) {
        // Bands come from the top down, so a patch that ends where this run begins belongs to the
        // band just above. Two like runs of 32 rows become one patch of 64.
        const auto above = std::ranges::find_if(patches, [&](const Patch& patch) {
            return patch.box.max.y == run.box.min.y && patch.box.min.x == run.box.min.x &&
                   patch.box.max.x == run.box.max.x && patch.opaque == run.opaque;
        });
        above == patches.end() ? patches.push_back(run) : void(above->box.max.y = run.box.max.y);
    };
    for (int top = 0; top < image.height; top += kCellSide) {
        int runStart = 0;
        Cell runOf = Cell::Clear;
        // Goes one cell beyond the right edge, where the cell counts as Clear and so closes a run
        // that reaches the edge. A width of 70 visits 0, 32, 64 and 96.
        for (int left = 0; left < image.width + kCellSide; left += kCellSide) {
            const Cell cell =
                left < image.width ? cellAt(image, Rect::at({left, top}, {kCellSide, kCellSide})) : Cell::Clear;
            if (cell == runOf) continue;
            if (runOf != Cell::Clear) {
                keep({Rect::at(origin + Vec2{runStart, top}, {left - runStart, kCellSide}), runOf == Cell::Opaque});
            }
            runStart = left;
            runOf = cell;
        }
    }
    return patches;
}

}  // namespace

Residence PicturePages::store(const std::function<void(Image&)>& paint) {
    const DevelopedPicture::Survey survey = develop(paint, easel_);
    return place(easel_, survey);
}

Residence PicturePages::place(const DevelopedPicture& picture) {
    return place(picture.image, picture.survey);
}

DevelopedPicture::Survey PicturePages::develop(const std::function<void(Image&)>& paint, Image& image) {
    paint(image);
    const Rect inked = image.inkBounds();
    // An empty survey has no ink, and place() answers it with an empty residence and no texture.
    if (!inked.hasArea()) return {};
    // One pixel more than the ink keeps its edge smooth.
    const Rect ink = grown(inked).intersection({{}, {image.width, image.height}});
    // Measured with the added margin: ink 318 wide with room on both sides comes to 320 and still
    // shares a page.
    const bool isLarge = ink.width() > kLargestSharedSide || ink.height() > kLargestSharedSide;
    // A veil needs only one pixel, which its own storage repeats in every direction.
    image.cropTo(isLarge && image.isOneColour() ? Rect{{0, 0}, {1, 1}} : ink);
    image.premultiply();
    const bool opaque = image.isOpaque();
    const bool hasClearAreas = isLarge && !opaque && image.pixels.size() > 1;
    // Shifted by ink.min, since the image has been cropped but patches are given in the
    // coordinates of the whole picture.
    return {ink, isLarge, opaque, hasClearAreas ? patchesOf(image, ink.min) : std::vector<Patch>{}};
}

DevelopedPicture PicturePages::develop(const std::function<void(Image&)>& paint) {
    DevelopedPicture picture;
    picture.survey = develop(paint, picture.image);
    return picture;
}

Residence PicturePages::place(const Image& image, const DevelopedPicture::Survey& survey) {
    const Rect& ink = survey.ink;
    if (!ink.hasArea()) return {};
    if (survey.isLarge) {
        float opaqueArea = 0;
        for (const Patch& patch : survey.patches)
            opaqueArea += patch.opaque ? patch.box.width() * patch.box.height() : 0;
        // The third value, added to a place in the picture, gives the place in the texture: with
        // ink from (10, 20), that point goes to (0, 0).
        return {std::make_shared<GlTexture>(image.width, image.height, image.pixels.data()),
                ink,
                -ink.min,
                survey.opaque,
                survey.patches,
                opaqueArea};
    }

    // A copy of its edge all round keeps the neighbours on the page from bleeding in.
    const Image framed = image.cropped(grown({{}, ink.size()}));
    const auto [page, corner] = reserve(framed.width, framed.height);
    page->write(corner.x, corner.y, framed);
    // The frame comes first on the page. With its corner at (100, 0) and ink from (10, 20), the
    // offset is (91, -19), and the first ink pixel lands at (101, 1), just inside the frame.
    return {page, ink, corner - grown(ink).min, survey.opaque};
}

std::pair<std::shared_ptr<GlTexture>, Vec2> PicturePages::reserve(int width, int height) {
    // The page is held weakly, so it lives only as long as some picture on it does, and may be
    // gone by now.
    auto page = openPage_.lock();
    Shelf* shelf = page && !page->isLost() ? shelfFor(width, height) : nullptr;
    if (!shelf) {
        pageSide_ = pageSide_ == 0 ? kFirstPageSide : kPageSide;
        openPage_ = page = std::make_shared<GlTexture>(pageSide_, pageSide_);
        // The shelves describe the open page alone. Whatever room the page before had left is
        // given up, though its pictures keep it alive.
        shelves_.clear();
        // A framed picture is at most 320 + 2 = 322 a side, which fits even the first page, so
        // this finds a shelf.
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
    // A shelf over twice as high as needed is used only when there is no room for a new one below:
    // a height of 20 accepts a shelf of 40 but would rather not take one of 50. Null tells
    // reserve() to open another page.
    const bool wastesRoom = !best || best->height > 2 * height;
    return wastesRoom && top + height <= pageSide_ ? &shelves_.emplace_back(Shelf{top, height}) : best;
}

}  // namespace engine

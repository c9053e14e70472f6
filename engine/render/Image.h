#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Pixels in memory, first row on top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(width * height, kTransparent) {}

    /// Makes it blank, at a new size, in the memory that it has.
    void reset(int newWidth, int newHeight);

    /// These three throw BadFile. The first checks that the file is whole without decoding it.
    static Vec2 measurePng(std::string_view png);
    static Image fromPng(std::string_view png);
    void loadPng(std::string_view png);
    /// Without an alpha channel if every pixel is opaque.
    std::string toPng() const;

    Colour& at(int x, int y) { return pixels[y * width + x]; }
    const Colour& at(int x, int y) const { return pixels[y * width + x]; }

    bool isOpaque() const;
    bool isOneColour() const;
    /// The box round everything that is not transparent; it has no area if nothing is.
    Rect inkBounds() const;
    /// `region` must overlap the image; where it leaves it, the edge pixels are repeated.
    Image cropped(const Rect& region) const;
    /// Keeps only `region`, which must lie inside the image.
    void cropTo(const Rect& region);

    void premultiply();
    void unpremultiply();
    void makeOpaque();
    void flipRows();
};

}  // namespace engine

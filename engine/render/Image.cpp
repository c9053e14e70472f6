/*
 * Reads and writes PNG data and does the pixel work on pictures in memory, such as finding the
 * ink, cropping and converting to and from premultiplied colour. Rows follow one another without
 * gaps, so every position depends on width, and a change of width means moving the rows. Failed
 * reading throws BadFile, while failed writing gives an empty string.
 */
#include "engine/render/Image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::uint32_t kLongestSide = 4096;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// Each chunk is a length, a type, the data, and a checksum of the last two.
void checkChunks(std::string_view chunks) {
    // Length, type and checksum take 12 bytes, and testing for them first keeps the subtraction
    // from wrapping round. A chunk with 13 bytes of data has a body of 17 and takes up 25.
    while (chunks.size() >= 12 && bigEndian(chunks, 0) <= chunks.size() - 12) {
        const std::string_view body = chunks.substr(4, 4 + bigEndian(chunks, 0));
        const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        if (checksum != bigEndian(chunks, 4 + body.size())) break;
        if (body.starts_with("IEND")) return;
        chunks.remove_prefix(body.size() + 8);
    }
    throw BadFile("the picture is damaged or cut short");
}

bool hasInk(const Colour& pixel) {
    return pixel.alpha != 0;
}

}  // namespace

Vec2 Image::measurePng(std::string_view png) {
    // The signature, the first chunk's length and its type fill 16 bytes, then come width and
    // height, so 24 bytes cover all that is read below.
    if (!png.starts_with(kSignature) || png.size() < 24) throw BadFile("not a PNG picture");
    checkChunks(png.substr(kSignature.size()));
    const std::uint32_t width = bigEndian(png, 16);
    const std::uint32_t height = bigEndian(png, 20);
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) throw BadFile("unusable picture size");
    return {width, height};
}

void Image::reset(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    pixels.assign(width * height, kTransparent);
}

Image Image::fromPng(std::string_view png) {
    Image image;
    image.loadPng(png);
    return image;
}

void Image::loadPng(std::string_view png) {
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&file, png.data(), png.size())) throw BadFile(file.message);
    file.format = PNG_FORMAT_RGBA;
    // The size is known once reading has begun, and the buffer must have it before the pixels are
    // decoded. If decoding then fails, the earlier content is already gone.
    reset(file.width, file.height);
    if (!png_image_finish_read(&file, nullptr, pixels.data(), 0, nullptr)) throw BadFile(file.message);
}

std::string Image::toPng() const {
    const bool opaque = isOpaque();
    std::vector<std::uint8_t> channels;
    channels.reserve(pixels.size() * 4);
    for (const Colour& pixel : pixels) {
        channels.insert(channels.end(), {pixel.red, pixel.green, pixel.blue});
        if (!opaque) channels.push_back(pixel.alpha);
    }

    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    file.width = width;
    file.height = height;
    file.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    file.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound, so that one pass of compression is enough; writing then puts the true length
    // in its place.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(file);
    std::string png(length, '\0');
    png.resize(png_image_write_to_memory(&file, png.data(), &length, 0, channels.data(), 0, nullptr) ? length : 0);
    return png;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](const Colour& pixel) { return pixel.alpha == 255; });
}

bool Image::isOneColour() const {
    // Looks for two neighbours that differ. An image without pixels counts as one colour.
    return std::ranges::adjacent_find(pixels, std::not_equal_to()) == pixels.end();
}

Rect Image::inkBounds() const {
    // Starts inside out, so that the first inked row sets all four sides and a blank image leaves
    // it without area.
    Rect bounds{{width, height}, {0, 0}};
    for (int y = 0; y < height; ++y) {
        const Colour* row = &at(0, y);
        const int left = std::find_if(row, row + width, hasInk) - row;
        if (left == width) continue;
        // There is ink at `left`, so the search back from the end stops there at the latest.
        int right = width;
        while (!hasInk(row[right - 1])) --right;
        bounds = bounds.united({{left, y}, {right, y + 1}});
    }
    return bounds;
}

Image Image::cropped(const Rect& region) const {
    const int left = region.min.x;
    const int top = region.min.y;
    Image part(region.width(), region.height());
    const int first = std::max(left, 0);
    const int last = std::min(left + part.width, width);
    for (int y = 0; y < part.height; ++y) {
        const Colour* row = &at(0, std::clamp(top + y, 0, height - 1));
        // For an image 10 wide and a region from -1 to 11, this writes one copy of the first
        // pixel, then come the 10 of the row, then one copy of the last. Rows above and below are
        // repeated by the clamp.
        Colour* out = std::fill_n(&part.at(0, y), first - left, row[first]);
        out = std::copy(row + first, row + last, out);
        std::fill_n(out, left + part.width - last, row[last - 1]);
    }
    return part;
}

void Image::cropTo(const Rect& region) {
    if (region.size() == Vec2{width, height}) return;
    const int keptWidth = region.width();
    height = region.height();
    for (int y = 0; y < height; ++y) {
        // Rows move towards the front in order, so none is overwritten before its turn; a row may
        // overlap its own new place, hence memmove. at() still needs the old width, which
        // therefore changes only after the loop. Keeping 2 columns of 4 from (1, 1) moves index 5
        // to 0, then 9 to 2.
        std::memmove(&pixels[y * keptWidth], &at(region.min.x, region.min.y + y), keptWidth * sizeof(Colour));
    }
    width = keptWidth;
    pixels.resize(width * height);
}

void Image::premultiply() {
    for (Colour& pixel : pixels) {
        // A clear pixel may still hold a colour, which would show when blended with a source
        // factor of One.
        if (pixel.alpha != 255) pixel = pixel.alpha ? pixel.premultiplied() : kTransparent;
    }
}

void Image::unpremultiply() {
    for (Colour& pixel : pixels) {
        if (pixel.alpha == 0 || pixel.alpha == 255) continue;
        const float alpha = pixel.alpha;
        // Colour and alpha are on the same scale, so their quotient is already a fraction: red 64
        // at alpha 128 gives 0.5.
        pixel = Colour::fromFractions(pixel.red / alpha, pixel.green / alpha, pixel.blue / alpha, alpha / 255);
    }
}

void Image::makeOpaque() {
    for (Colour& pixel : pixels) pixel.alpha = 255;
}

void Image::flipRows() {
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width, &at(0, height - 1 - y));
}

}  // namespace engine

/*
 * Turns text into white glyph pictures with stb_truetype. layOut() breaks the text into lines and
 * measures them, and paint() then draws that block, so both work out the scale from the same font
 * size and the widths agree. Advances are summed in font units and scaled at the end. FontCache
 * hands out one shared font for each name.
 */
#include "engine/render/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/Services.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

// The number of leading ones tells what a byte is: none for ASCII, one for a continuation, more
// for the start of a character, and the shifted mask keeps its payload. C3 A9 gives 3, then 3 << 6
// | 0x29 = 0xE9. A continuation byte with nothing before it becomes a character of its own.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const std::uint8_t byte : text) {
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6 | (byte & 0x3f);
        } else {
            characters.push_back(byte & (0x7f >> leadingOnes));
        }
    }
    return characters;
}

/// The rasteriser trusts the table directory, so a file that was cut short is turned away here.
bool tablesFit(std::string_view file) {
    // Reads a big-endian number; bytes beyond the end of the file are left out, and the clamped
    // start keeps substr from throwing.
    const auto number = [file](std::size_t at, std::size_t length) {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : file.substr(std::min(at, file.size()), length)) value = value << 8 | byte;
        return value;
    };
    // A header of 12 bytes, with the number of tables at byte 4, then 16 bytes for each table: 10
    // tables end at 172.
    const std::size_t directoryEnd = 12 + 16 * number(4, 2);
    for (std::size_t entry = 12; entry < directoryEnd; entry += 16) {
        if (number(entry + 8, 4) + number(entry + 12, 4) > file.size()) return false;
    }
    return directoryEnd <= file.size();
}

}  // namespace

// stb_truetype keeps a pointer into these bytes, not a copy, so file_ must stay unchanged for as
// long as face_ is in use.
Font::Font(std::string file) : file_(std::move(file)), face_(std::make_unique<stbtt_fontinfo>()) {
    if (!tablesFit(file_) || !stbtt_InitFont(face_.get(), reinterpret_cast<const unsigned char*>(file_.data()), 0)) {
        throw BadFile("not a TrueType font");
    }
    stbtt_GetFontVMetrics(face_.get(), &ascent_, &descent_, nullptr);
}

Font::~Font() = default;

TextBlock Font::layOut(const std::string& text, float fontSize, float wrapWidth) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(face_.get(), fontSize);
    TextBlock block{{}, fontSize, {}};
    for (std::string_view paragraph : split(text, '\n')) {
        const std::size_t firstLine = block.lines.size();
        for (std::string_view piece : split(paragraph, ' ')) {
            const std::u32string word = decodeUtf8(piece);
            // The first word of a paragraph starts a line however wide it is, and a word wider
            // than wrapWidth is never broken.
            const bool fits = block.lines.size() > firstLine &&
                              (wrapWidth <= 0 || widthOf(block.lines.back() + U' ' + word, scale) <= wrapWidth);
            fits ? void(block.lines.back() += U' ' + word) : block.lines.push_back(word);
        }
    }
    for (const auto& line : block.lines) block.size.x = std::max(block.size.x, std::ceil(widthOf(line, scale)));
    // The descent is negative below the baseline, so subtracting it adds: (800 - -200) * 0.02 * 3
    // lines = 60 pixels.
    block.size.y = std::ceil((ascent_ - descent_) * scale * block.lines.size());
    return block;
}

void Font::paint(const TextBlock& block, Image& image) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(face_.get(), block.fontSize);
    image.reset(block.size.x, block.size.y);
    float baseline = ascent_ * scale;
    for (const auto& line : block.lines) {
        Vec2 pen{(block.size.x - widthOf(line, scale)) / 2, std::round(baseline)};
        for (std::size_t i = 0; i < line.size(); ++i) {
            paintGlyph(image, line[i], pen, scale);
            pen.x += advanceOf(line, i) * scale;
        }
        baseline += (ascent_ - descent_) * scale;
    }
}

float Font::advanceOf(const std::u32string& line, std::size_t index) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(face_.get(), line[index], &advance, nullptr);
    const bool isLast = index + 1 == line.size();
    return advance + (isLast ? 0 : stbtt_GetCodepointKernAdvance(face_.get(), line[index], line[index + 1]));
}

float Font::widthOf(const std::u32string& line, float scale) const {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += advanceOf(line, i);
    return width * scale;
}

void Font::paintGlyph(Image& image, char32_t character, Vec2 pen, float scale) const {
    // The fraction goes to the rasteriser and the whole part places the bitmap: a pen at 10.25
    // draws with a shift of 0.25 from column 10.
    const float shift = pen.x - std::floor(pen.x);
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(face_.get(), character, scale, scale, shift, 0, &left, &top, &right, &bottom);
    const int width = right - left;
    const int height = bottom - top;
    std::vector<std::uint8_t> coverage(width * height);
    stbtt_MakeCodepointBitmapSubpixel(face_.get(), coverage.data(), width, height, width, scale, scale, shift, 0,
                                      character);
    for (int i = 0; i < width * height; ++i) {
        const int x = static_cast<int>(std::floor(pen.x)) + left + i % width;
        const int y = static_cast<int>(pen.y) + top + i / width;
        if (x < 0 || x >= image.width || y < 0 || y >= image.height) continue;
        // Boxes of neighbouring glyphs can overlap, and the larger alpha keeps an empty corner of
        // one from erasing the other.
        image.at(x, y) = {255, 255, 255, std::max(image.at(x, y).alpha, coverage[i])};
    }
}

std::shared_ptr<const Font> FontCache::get(const std::string& name) {
    const auto [entry, isNew] = fonts_.try_emplace(name);
    if (isNew) {
        const auto parse = [](std::string file) { return std::make_shared<const Font>(std::move(file)); };
        // A null result stays in the map, so a font that failed to load is not tried again.
        entry->second = files().load(name.ends_with(".ttf") ? name : name + ".ttf", parse).value_or(nullptr);
    }
    return entry->second;
}

}  // namespace engine

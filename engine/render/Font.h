#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

struct stbtt_fontinfo;

namespace engine {

/// Text broken into lines, with the size of the picture that it makes.
struct TextBlock {
    std::vector<std::u32string> lines;
    float fontSize = 0;
    Vec2 size;
};

/// A TrueType font. Sizes are pixels to the em.
class Font {
public:
    /// Throws BadFile.
    explicit Font(std::string file);
    ~Font();

    /// Wraps at words to fit `wrapWidth`, unless that is 0.
    TextBlock layOut(const std::string& text, float fontSize, float wrapWidth) const;
    /// White, each line centred.
    void paint(const TextBlock& block, Image& image) const;

private:
    float advanceOf(const std::u32string& line, std::size_t index) const;
    float widthOf(const std::u32string& line, float scale) const;
    void paintGlyph(Image& image, char32_t character, Vec2 pen, float scale) const;

    std::string file_;
    std::unique_ptr<stbtt_fontinfo> face_;
    int ascent_ = 0;
    int descent_ = 0;
};

class FontCache {
public:
    /// A name with no ".ttf" stands for the bundled font of that name. Null if the file is missing or damaged.
    std::shared_ptr<const Font> get(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<const Font>> fonts_;
};

}  // namespace engine

/*
 * Turns a string into a texture once, so that drawing only has to place it. The setters store
 * their value and end in `layOut`, which rebuilds the texture and the node's size together.
 */
#include "engine/widgets/Label.h"

#include "engine/Services.h"
#include "engine/render/Font.h"
#include "engine/render/PictureTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

Label::Label(std::string text, const std::string& fontName, float fontSize)
    : text_(std::move(text)), font_(fonts().get(fontName)), fontSize_(fontSize) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Label::setText(std::string text) {
    // The same text again keeps the present texture and skips the layout.
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    layOut();
}

void Label::setDimensions(Vec2 dimensions) {
    dimensions_ = dimensions;
    layOut();
}

void Label::layOut() {
    texture_.reset();
    if (font_ && !text_.empty() && fontSize_ > 0) {
        const TextBlock block = font_->layOut(text_, fontSize_, dimensions_.x);
        texture_ = std::make_shared<PictureTexture>(text_, block.size,
                                                    [font = font_, block](Image& image) { font->paint(block, image); });
    }
    setSize(dimensions_.x > 0 ? dimensions_ : texture_ ? texture_->size() : Vec2{});
}

void Label::draw(Renderer& renderer, const Transform& toTarget) {
    if (!texture_) return;
    // Centres the text in a fixed box: text 60 wide in a label 100 wide starts at x = 20. Without
    // a fixed size the difference is zero.
    const Transform square = Transform::placing((size() - texture_->size()) / 2, 0, texture_->size());
    renderer.draw(*texture_, texture_->bounds(), toTarget * square, {colour()});
}

}  // namespace engine

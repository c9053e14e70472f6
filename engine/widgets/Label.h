#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;

/// Text in a TrueType font, white until tinted, anchored at its centre.
class Label : public Node {
public:
    Label(std::string text, const std::string& fontName, float fontSize);

    static std::shared_ptr<Label> create(std::string text, const std::string& fontName, float fontSize) {
        return std::make_shared<Label>(std::move(text), fontName, fontSize);
    }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float fontSize);
    /// Gives the label a fixed size; the text wraps at words and is centred in it.
    void setDimensions(Vec2 dimensions);
    float textWidth() const { return texture_ ? texture_->size().x : 0; }

private:
    void layOut();
    void draw(Renderer& renderer, const Transform& toTarget) override;

    std::string text_;
    std::shared_ptr<const Font> font_;
    float fontSize_;
    Vec2 dimensions_;
    TexturePtr texture_;
};

}  // namespace engine

#pragma once

#include "Classes/toolkit/Toolkit.h"
#include "engine/scene/Layer.h"

namespace game {

/// One line of text on a banner, over a dimmed scene. It takes no touches: the scene asks it about its close button.
class TextPopup final : public Layer {
public:
    TextPopup(const std::string& textKey, float fontSize);

    /// Over everything else in the scene.
    static TextPopup* addTo(Node* scene, const std::string& textKey, float fontSize);

    Label* label() const { return label_; }
    bool isOpen() const { return open_; }
    /// False once the pop-up has begun to leave.
    bool closeButtonHolds(Vec2 point) const { return open_ && closeButton_->holds(point); }

    /// Leaves because its time is up.
    void slideOut();
    /// Leaves by its close button, and cuts the voice that was reading it out.
    void close();

private:
    Sprite* closeButton_;
    Label* label_;
    bool open_ = true;
};

}  // namespace game

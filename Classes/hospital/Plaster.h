#pragma once

#include <functional>

#include "Classes/hospital/Treatment.h"

namespace game::hospital {

/// The plaster for a broken arm: put on, handed to the painting scene, and taken back painted.
class Plaster final : public ScenePart {
public:
    static constexpr Vec2 kOnTray{205 - I5_Width, 400};

    Plaster(Doctore_View& ward, std::function<void()> onPainted);

    Sprite* tool() const { return tool_; }
    Sprite* onArm() const { return onArm_; }
    bool isHeld() const { return isHeld_; }

    void touchBegan(Vec2 point);
    void drag(Vec2 point);
    void drop();

private:
    void putOn();
    void OpenPaintView();
    /// Watches, every frame, for the painting to be done.
    void ChangePato_Texture();

    Doctore_View& ward;
    std::function<void()> onPainted_;
    Sprite* tool_;
    Sprite* onArm_;
    bool isHeld_ = false;
};

}  // namespace game::hospital

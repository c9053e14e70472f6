#pragma once

#include "Classes/toolkit/SpriteCat.h"

namespace game {

/// A patient made of loose sprites. It blinks, watches the finger, and jumps for joy when it is well again.
class Doctore_Charecter final : public SpriteCat {
public:
    static std::shared_ptr<Doctore_Charecter> create() { return std::make_shared<Doctore_Charecter>(); }
    static ScenePtr scene() { return Scene::holding<Doctore_Charecter>("Doctore_Charecter"); }

    /// Assembles patient 1 to 4 and makes it the current one. Until then, the operations below have nothing to move.
    void dCharacter_Create(int patient);

    void dBlinkingEyeExpression();
    void dCharacter_Breathing() { breathe(); }
    void dCharacter_EyeRotation() { lookAtTouch(0.001f); }
    /// Stops blinking, winks and jumps.
    void FinalHappy();

private:
    Sprite* addPart(const std::string& name, Vec2 position, int z, int tag);
    void followFinger() override { lookAtTouch(0.01f, 1.5f); }

    Sprite* brows_ = nullptr;
};

}  // namespace game

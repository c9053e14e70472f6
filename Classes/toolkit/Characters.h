#pragma once

#include "Classes/toolkit/SpriteCat.h"

namespace game {

/// One of the four cats, made of loose sprites. It blinks, pulls faces and claps, and in dress-up it watches the
/// finger.
class Characters final : public SpriteCat {
public:
    static std::shared_ptr<Characters> create() { return std::make_shared<Characters>(); }
    static ScenePtr scene() { return Scene::holding<Characters>("Characters"); }

    /// Assembles cat 1 to 4. Until then, the operations below have nothing to move.
    void Character_Create(int number);

    void BlinkingEyeExpression();
    void Character_HandClapping();
    /// Ends a clap or an expression.
    void Character_NormalHands();
    void Character_SadExpression() { showMood("sad"); }
    void Character_PainExpression() { showMood("pain"); }
    void Character_HappyExpression() { showMood("happy"); }
    void Character_Breathing() { breathe(); }
    void Character_EyeRotation() { lookAtTouch(0.02f); }

private:
    Sprite* addPart(const std::string& pattern, Vec2 position, int z);
    void addBody();
    void addFace();
    void showMood(const std::string& mood);
    void showClap(bool clapping);
    void followFinger() override;

    int number_ = 0;
    Sprite* leftHand_ = nullptr;
    Sprite* rightHand_ = nullptr;
    Sprite* backHand_ = nullptr;
    Sprite* clapping_ = nullptr;
    Sprite* eyebrow_ = nullptr;
    Sprite* mouth_ = nullptr;
};

}  // namespace game

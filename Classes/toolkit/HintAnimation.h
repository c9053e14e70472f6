#pragma once

#include "Classes/app/Globals.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace game {

/// Shows a child where to touch or drag, with a pointing hand and a pulsing ring.
class HintAnimation final : public Layer {
public:
    HintAnimation();

    static std::shared_ptr<HintAnimation> create() { return std::make_shared<HintAnimation>(); }
    static ScenePtr scene() { return Scene::holding<HintAnimation>("HintAnimation"); }

    /// The hand travels `times` times, 50 to the right of the two points, and jumps back unseen.
    void OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int times, int seconds);
    void TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int times, int seconds);
    void BlinkHint(Vec2 point);
    /// Turns the hand upright, and adds to whatever it is doing already.
    void BlinkHint(Vec2 point, float wait);
    /// The hand knocks, with sound.
    void ScaleHint(Vec2 point, float pause);
    void HideHint();

    void RoundHint(Vec2 point, float wait);
    void HideRoundHint();

    static void setScalingEffect(Node* sender);
    static void ToolPut(Node* sender);
    static void StopScalingEffect(Node* sender);

    Sprite* hand() const { return hand_; }
    Sprite* ring() const { return ring_; }

private:
    void blinkAt(Vec2 point);

    Sprite* hand_;
    Sprite* ring_;
};

}  // namespace game

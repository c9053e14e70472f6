#pragma once

#include <initializer_list>
#include <string>

#include "Classes/toolkit/Staging.h"
#include "engine/scene/Scene.h"

namespace game {

/// What the two cats made of loose sprites have in common. The layer is empty until a cat is assembled in it.
///
/// Left and right are the picture's.
class SpriteCat : public Layer {
protected:
    static constexpr float kBlinkInterval = 3;

    struct Eye {
        Sprite* ball = nullptr;
        Sprite* lid = nullptr;
        Vec2 home;
    };

    SpriteCat();

    bool isBuilt() const { return left_.ball != nullptr; }
    void removeParts();
    /// Puts each eyeball `share` of the way from its home to the last touch, and `lift` higher.
    void lookAtTouch(float share, float lift = 0);
    /// Plays the numbered pictures on both lids. Their names start with `prefix`.
    void flutterLids(const std::string& prefix, std::initializer_list<int> pictures);
    void breathe();

    /// Called for every move of the finger.
    virtual void followFinger() = 0;

    Layer* container_;
    Eye left_;
    Eye right_;

private:
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;

    Vec2 touch_;
};

}  // namespace game

#pragma once

#include "Classes/toolkit/Toolkit.h"

// What the scene and its parts share.
namespace game::vote {

/// What is being judged: it follows from the level that the child has just finished.
enum class Kind { DressUp, Decoration };

inline constexpr int kContestants = 4;

// A button's opacity says whether it will answer. The two look alike.
inline constexpr int kReady = 255;
inline constexpr int kUsed = 254;

inline bool isReady(const Node* button) {
    return button->opacity() == kReady;
}

inline ActionPtr readyAfter(float wait) {
    return sequence(delay(wait), fadeTo(0, kReady));
}

/// A button that answers once is used up, with a click.
inline void useUp(Node* button) {
    button->setOpacity(kUsed);
    TapButtonSound();
}

inline Layer* addLayer(Node* parent, Vec2 position, float scale = 1, int z = 0) {
    Layer* layer = parent->add(Layer::create(), z);
    layer->setPosition(position);
    layer->setScale(scale);
    return layer;
}

inline constexpr Vec2 kInPlace{0, 0};
inline constexpr Vec2 kOffLeft{-2000, 0};
inline constexpr Vec2 kOffRight{2000, 0};

/// The nodes that both the voting and the results work with.
struct Stage {
    Kind kind;
    HintAnimation* vote_hint;
    ParticleSetup* particles;
    /// Sounds run on it, so that they play on when the scene's own actions stop.
    Sprite* background;
    Layer* dark_layer;
};

}  // namespace game::vote

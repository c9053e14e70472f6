#pragma once

#include "Classes/toolkit/Level.h"

namespace game::lunch {

inline constexpr const char* kFurledUmbrella = "lunchback_umbrela1.png";

/// Everything behind the cats, and the layers and buttons that all parts of the level share.
class Terrace {
public:
    explicit Terrace(Level& level);

    /// The water comes last, since the cats wade between its layers.
    void addPool();

    /// The buttons keep out of the way of a drag.
    void hideButtons();
    void showButtons();
    /// A small burst of stars, with its sound.
    void sparkleAt(Vec2 point, float wait) { particle_layer->ResetParticle(Burst::Tool, point, wait); }

    Level& level;
    ParticleSetup* const particle_layer;
    HintAnimation* const hint;
    Sprite* umbrella_left;
    Sprite* umbrella_right;

private:
    Sprite* addUmbrella(Vec2 foot);
};

}  // namespace game::lunch

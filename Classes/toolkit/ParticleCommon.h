#pragma once

#include <array>

#include "Classes/toolkit/ParticleSetup.h"
#include "engine/scene/Sprite.h"

namespace game {

/// Thirteen pulsing markers, numbered from 0, to put on targets; and the bursts for a finished step or phase.
class ParticleCommon final : public Layer {
public:
    ParticleCommon();

    static std::shared_ptr<ParticleCommon> create() { return std::make_shared<ParticleCommon>(); }
    static ScenePtr scene() { return Scene::holding<ParticleCommon>("ParticleCommon"); }

    /// Its box follows its pulse, and lies far away while it is hidden.
    Sprite* marker(int number) const { return markers_.at(number); }
    /// Each call adds a pulse, and hiding stops none.
    void Indication(int number, Vec2 point);
    void IndicationHide(int number);

    /// A phase burst ignores the point.
    void particleShow(Burst burst, Vec2 point);
    void LevelPerticle(Vec2 point);
    void selectionPerticle(Vec2 point);
    static void menuCloseCallback(Node* sender);

private:
    std::array<Sprite*, 13> markers_{};
};

}  // namespace game

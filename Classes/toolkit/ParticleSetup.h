#pragma once

#include "Classes/app/Globals.h"
#include "engine/scene/Scene.h"

namespace game {

/// What a burst celebrates. A phase burst first stops every sound effect, voices included.
enum class Burst { Tool, Phase };

/// A burst of particles with its sound, after a delay. A request made while one of its kind is waiting adds no second
/// burst, and all three kinds fire with the latest request's burst and point.
class ParticleSetup final : public Layer {
public:
    static std::shared_ptr<ParticleSetup> create() { return std::make_shared<ParticleSetup>(); }
    static ScenePtr scene() { return Scene::holding<ParticleSetup>("ParticleSetup"); }

    /// Stars at the point, or confetti over the whole screen.
    void ResetParticle(Burst burst, Vec2 point, float wait) { request(burst, point, wait, &ParticleSetup::fireReset); }
    /// A pop at the point, or puzzle pieces there.
    void MyParticle(Burst burst, Vec2 point, float wait) { request(burst, point, wait, &ParticleSetup::fireMine); }
    /// As ResetParticle, but the stars make no sound.
    void ResetParticle1(Burst burst, Vec2 point, float wait) { request(burst, point, wait, &ParticleSetup::fireQuiet); }

private:
    void request(Burst burst, Vec2 point, float wait, Step<ParticleSetup> fire);
    void fireReset();
    void fireMine();
    void fireQuiet();
    void celebrate(const std::string& file, Vec2 point);

    Burst burst_ = Burst::Tool;
    Vec2 point_;
};

}  // namespace game

/*
 * Stores what a request asks for and starts a timer, whose handler later reads the stored values
 * back and adds the particles. Phase bursts from all three handlers go through celebrate, while
 * tool bursts are made in the handlers themselves.
 */
#include "Classes/toolkit/ParticleSetup.h"

#include "Classes/toolkit/Toolkit.h"

namespace game {

void ParticleSetup::request(Burst burst, Vec2 point, float wait, Step<ParticleSetup> fire) {
    // Stored now, not when the timer fires: a Tool request by ResetParticle, followed within its
    // wait by a Phase request by MyParticle, makes both handlers celebrate a phase.
    burst_ = burst;
    point_ = point;
    after(wait, fire);
}

void ParticleSetup::fireReset() {
    if (burst_ == Burst::Tool) audio().play("particle 1.mp3");
    fireQuiet();
}

void ParticleSetup::fireMine() {
    if (burst_ == Burst::Phase) return celebrate("puzzle.plist", point_);
    audio().play("particle 1.mp3");
    addParticles(this, "pop.plist", point_, 10000)->removeWhenFinished();
}

void ParticleSetup::fireQuiet() {
    if (burst_ == Burst::Phase) return celebrate("PhaseCompleteParticle.plist", kScreenCentre);
    addParticles(this, "ToolCompleteParticle.plist", point_, 10000)->removeWhenFinished();
}

void ParticleSetup::celebrate(const std::string& file, Vec2 point) {
    // Silence first, then the fanfare, which the stop would otherwise end as well.
    audio().stopAllEffects();
    audio().play("particle 2.mp3");
    addParticles(this, file, point, 100000)->removeWhenFinished();
}

}  // namespace game

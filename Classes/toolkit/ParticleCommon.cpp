/*
 * Keeps a fixed set of marker pictures and reuses them: Indication moves one onto a target and
 * pulses it, and IndicationHide clears it and puts it away again. The other effects are made
 * afresh for each call, as particles added to this layer at a very high depth, with or without a
 * sound.
 */
#include "Classes/toolkit/ParticleCommon.h"

#include "Classes/toolkit/Toolkit.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

// Opacity 0 alone would leave a hidden marker's box lying on its old target, so hiding also moves
// it out here, beyond the reach of a touch on the screen.
constexpr Vec2 kPutAway{50000, 1000};

}  // namespace

ParticleCommon::ParticleCommon() {
    for (Sprite*& marker : markers_) {
        marker = addSprite(this, "playarea_Indication.png", kPutAway, 1000);
        marker->setScale(0.4f);
        marker->setOpacity(0);
    }
}

void ParticleCommon::Indication(int number, Vec2 point) {
    marker(number)->setOpacity(255);
    marker(number)->setPosition(point);
    marker(number)->run(sequence(delay(0.5f), repeat(2000000, throb(0.2f, 0.4f, 0.6f))));
}

void ParticleCommon::IndicationHide(int number) {
    marker(number)->setOpacity(0);
    marker(number)->setPosition(kPutAway);
}

void ParticleCommon::particleShow(Burst burst, Vec2 point) {
    // The stop has to come before the next line's play, or it would cut off the burst's own sound
    // too.
    if (burst == Burst::Phase) audio().stopAllEffects();
    audio().play("particle 2.mp3");
    // The phase burst has a fixed place and lies at 9990, just below a tool burst at 10000.
    Particles* particles = burst == Burst::Phase ? addParticles(this, "PhaseCompleteParticle.plist", {384, 768}, 9990)
                                                 : addParticles(this, "ToolCompleteParticle.plist", point, 10000);
    particles->removeWhenFinished();
}

void ParticleCommon::LevelPerticle(Vec2 point) {
    audio().play("particle 2.mp3");
    addParticles(this, "fw_blue.plist", point, 10000);
}

void ParticleCommon::selectionPerticle(Vec2 point) {
    addParticles(this, "Room_Decoration_Particle.plist", point, 10000);
}

void ParticleCommon::menuCloseCallback(Node* /*sender*/) {
    director().end();
}

}  // namespace game

#pragma once

#include <optional>

#include "Classes/toolkit/Toolkit.h"

// The living scenery that the scenes by the pool share.
namespace game {

/// For a cloud: off to the left in `crossingSeconds`, and round again.
ActionPtr driftAcrossSky(float crossingSeconds);
/// It breathes as it drifts.
Sprite* addCloud(Node* parent, const std::string& file, Vec2 position, float crossingSeconds, int z = 0);
/// The glitter on the water.
Sprite* addRipples(Node* parent, Vec2 position, Vec2 scale, int z = 0, float frameSeconds = 0.08f);
/// A cat has jumped in. The splash plays up to `lastFrame`, and removes itself.
Sprite* addSplash(Node* parent, Vec2 position, int lastFrame);
/// Makes a picture of water sway about its present scale, for good.
void wobble(Sprite* water);
/// The garden and the full pool with its butterflies, on a layer of their own. The water is four clear pictures deep,
/// and the top ones sway. The caller adds the glitter.
Layer* addFilledPool(Node* scene, int swayingWaters);

/// A turn to face `facing`, a pause, a flight and a rest.
struct ButterflyLeg {
    std::optional<Vec2> facing;
    float pause;
    Vec2 to;
    float rest;
};

struct ButterflyRound {
    const char* butterfly;
    const char* animation;
    Vec2 start;
    std::array<ButterflyLeg, 4> legs;
};

using ButterflyRounds = std::array<ButterflyRound, 4>;

/// How fast a butterfly beats its wings, and the seconds that it takes over each of the four legs of its round.
struct ButterflyPace {
    float timeScale;
    std::array<float, 4> legs;
};

/// Four butterflies on their rounds over the flower bed.
void addButterflies(Node* parent, int z = 0);
/// The same rounds, `shift` further right and at other paces.
void addButterflies(Node* parent, int z, float shift, const std::array<ButterflyPace, 4>& paces);
/// The usual rounds, for a scene to alter, and butterflies on the altered ones.
ButterflyRounds partyRounds();
void addButterflies(Node* parent, const ButterflyRounds& rounds);

}  // namespace game

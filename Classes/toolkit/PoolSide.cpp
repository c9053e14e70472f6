/*
 * Builds the pool-side scenery out of sprites and skeletons whose looping actions keep them moving
 * without further calls. The butterflies are driven by two tables that are walked in step: the
 * rounds say where each one flies and the paces say how long it takes. The overloads of
 * addButterflies differ in which table the caller supplies, and all end in addButterfly, which
 * turns one round and one pace into an endless sequence.
 */
#include "Classes/toolkit/PoolSide.h"

namespace game {
namespace {

// A facing is a whole scale, not just a direction: a negative x mirrors the butterfly, and the
// size of the numbers sets how big it is.
constexpr Vec2 kFacingRight{0.15f, 0.15f};
constexpr Vec2 kFacingLeft{-0.15f, 0.15f};

constexpr std::array<ButterflyPace, 4> kPartyPaces{
    {{2, {15, 15, 20, 20}}, {2, {15, 15, 20, 20}}, {2, {15, 15, 20, 20}}, {2, {15, 15, 20, 30}}}};

// clang-format off
constexpr ButterflyRounds kRounds{{
    {"orangeBlue1", "Fly", {406, 530},
     {{{Vec2{-0.15f, 0.18f}, 3, {206, 535}, 5}, {kFacingRight, 0, {486, 520}, 8},
       {{}, 0, {676, 530}, 0}, {{}, 0, {876, 530}, 5}}}},
    {"pinkBlueButterfly2png", "animation", {536, 525},
     {{{kFacingRight, 3, {746, 530}, 5}, {{}, 0, {886, 530}, 4},
       {kFacingLeft, 4, {356, 530}, 0}, {{}, 0, {207, 530}, 5}}}},
    {"orange_Butterfly", "Fly", {266, 640},
     {{{kFacingRight, 3, {566, 630}, 5}, {{}, 0, {756, 630}, 4},
       {kFacingLeft, 4, {266, 630}, 0}, {{}, 0, {176, 530}, 5}}}},
    {"pinkBlueButterfly1png", "animation", {756, 640},
     {{{kFacingLeft, 3, {566, 630}, 5}, {{}, 0, {266, 630}, 4},
       {Vec2{0.2f, 0.15f}, 4, {176, 630}, 0}, {{}, 0, {906, 540}, 5}}}},
}};
// clang-format on

void addButterfly(Node* parent, int z, const ButterflyRound& round, Vec2 shift, const ButterflyPace& pace) {
    Skeleton* butterfly = addSkeleton(parent, round.butterfly, round.start + shift, z);
    // Leg 0 must have a facing, since it is dereferenced here without a check; a scene that alters
    // the rounds has to keep it.
    butterfly->setScale(*round.legs[0].facing == kFacingLeft ? kFacingLeft : kFacingRight);
    butterfly->setTimeScale(pace.timeScale);
    butterfly->loop(round.animation);

    std::vector<ActionPtr> steps;
    // The seconds advance once per leg. Both arrays hold four entries, so the iterator stays in
    // range.
    for (auto seconds = pace.legs.begin(); const auto& leg : round.legs) {
        // A leg without a facing keeps the last one: the second butterfly turns right on leg 0,
        // flies legs 0 and 1 that way, and turns left on leg 2 for the way back.
        if (leg.facing) steps.push_back(scaleTo(0, *leg.facing));
        steps.push_back(sequence(delay(leg.pause), moveTo(*seconds++, leg.to + shift), delay(leg.rest)));
    }
    // The start is not revisited. The first butterfly flies from x 406 to 206 on its first round,
    // but from 876 to 206 on later ones, in the same number of seconds.
    butterfly->run(forever(sequence(std::move(steps))));
}

}  // namespace

ActionPtr driftAcrossSky(float crossingSeconds) {
    // The time is fixed, not the speed: a cloud that starts at x 562 has 712 units to go at first
    // and 1425 on each later crossing from 1275, so it sets out at half its later speed.
    return forever(moveTo(crossingSeconds, {-150, 723}), place({1275, 723}));
}

Sprite* addCloud(Node* parent, const std::string& file, Vec2 position, float crossingSeconds, int z) {
    Sprite* cloud = addSprite(parent, file, position, z);
    cloud->setScale(0.8f);
    // This runs alongside the drift, and ends each round at the 0.8 it began with, so the loop has
    // no jump.
    cloud->run(forever(scaleTo(1, 0.75f), scaleTo(2, 0.8f)));
    cloud->run(driftAcrossSky(crossingSeconds));
    return cloud;
}

Sprite* addRipples(Node* parent, Vec2 position, Vec2 scale, int z, float frameSeconds) {
    Sprite* ripples = addSprite(parent, "Water 1.png", position, z);
    ripples->setScale(scale);
    ripples->run(forever(frames(numbered("Water %d.png", 1, 20), frameSeconds)));
    return ripples;
}

Sprite* addSplash(Node* parent, Vec2 position, int lastFrame) {
    Sprite* splash = addHiddenSprite(parent, "Water_Jump_Animation_1.png", position, 9);
    splash->setFlippedX(true);
    splash->setScale(0.5f);
    // With lastFrame 10 this takes about 1.08 seconds, after which the sprite is gone and the
    // returned pointer must not be used.
    splash->run(sequence(show(), frames(numbered("Water_Jump_Animation_%d.png", 1, lastFrame), 0.1f), delay(0.08f),
                         call([splash] { splash->removeFromParent(); })));
    return splash;
}

void wobble(Sprite* water) {
    // Read once, before any swaying. For a rest of {1, 1} the water skews to {1.1, 1.02} while
    // scaling to {0.99, 1.01}, then to {1.01, 0.99}, and the third sway brings skew and scale
    // back, so that each round starts from rest.
    const Vec2 rest = water->scale();
    const Vec2 lean{rest.x + 0.1f, 1.02f};
    const Vec2 swell{-0.01f, 0.01f};
    const auto sway = [](Vec2 skew, Vec2 scale) { return spawn(skewTo(0.8f, skew), scaleTo(0.8f, scale)); };
    water->run(forever(sway(lean, rest + swell), sway(lean, rest - swell), sway({0, 0}, rest)));
}

Layer* addFilledPool(Node* scene, int swayingWaters) {
    constexpr Vec2 kWater{557, 270};
    Layer* poolSide = scene->add(Layer::create());
    addSprite(poolSide, "poolDesign_backgrounds_ipad1.png", kScreenCentre);
    addButterflies(poolSide);
    // Counts down because later pictures lie on top: with swayingWaters at 2, depths 1 and 0 sway,
    // which are the last two added. At 0 none sways, and at 4 or more all do.
    for (int depth = 3; depth >= 0; --depth) {
        Sprite* water = addSprite(poolSide, "poolDesign_waterFilled8.png", kWater);
        if (depth < swayingWaters) wobble(water);
    }
    Sprite* sunlight = addSprite(poolSide, "line.png", {534, 274}, 3);
    sunlight->setScale(0.7f);
    sunlight->setOpacity(100);
    return poolSide;
}

void addButterflies(Node* parent, int z) {
    addButterflies(parent, z, 0, kPartyPaces);
}

void addButterflies(Node* parent, int z, float shift, const std::array<ButterflyPace, 4>& paces) {
    for (auto pace = paces.begin(); const auto& round : kRounds) addButterfly(parent, z, round, {shift, 0}, *pace++);
}

ButterflyRounds partyRounds() {
    // Returned by value, so a scene can alter its rounds without touching those of others.
    return kRounds;
}

void addButterflies(Node* parent, const ButterflyRounds& rounds) {
    for (auto pace = kPartyPaces.begin(); const auto& round : rounds) addButterfly(parent, 0, round, {}, *pace++);
}

}  // namespace game

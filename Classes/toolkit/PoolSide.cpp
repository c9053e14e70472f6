#include "Classes/toolkit/PoolSide.h"

namespace game {
namespace {

constexpr Vec2 kFacingRight{0.15f, 0.15f};
constexpr Vec2 kFacingLeft{-0.15f, 0.15f};

ActionPtr turn(Vec2 scale) {
    return scaleTo(0, scale);
}

ActionPtr fly(float seconds, Vec2 to, float rest) {
    return sequence(moveTo(seconds, to), delay(rest));
}

Skeleton* addButterfly(Node* parent, const char* name, const char* animation, Vec2 start, int z) {
    Skeleton* butterfly = addSkeleton(parent, name, start, z);
    butterfly->setScale(kFacingRight);
    butterfly->setTimeScale(2);
    butterfly->loop(animation);
    return butterfly;
}

}  // namespace

Sprite* addCloud(Node* parent, const std::string& file, Vec2 position, float crossingSeconds, int z) {
    Sprite* cloud = addSprite(parent, file, position, z);
    cloud->setScale(0.8f);
    cloud->run(forever(scaleTo(1, 0.75f), scaleTo(2, 0.8f)));
    cloud->run(forever(moveTo(crossingSeconds, {-150, 723}), place({1275, 723})));
    return cloud;
}

Sprite* addRipples(Node* parent, Vec2 position, Vec2 scale, int z) {
    Sprite* ripples = addSprite(parent, "Water 1.png", position, z);
    ripples->setScale(scale);
    ripples->run(forever(frames(numbered("Water %d.png", 1, 20), 0.08f)));
    return ripples;
}

void wobble(Sprite* water) {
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
    addButterfly(parent, "orangeBlue1", "Fly", {406, 530}, z)
        ->run(forever(turn({-0.15f, 0.18f}), delay(3), fly(15, {206, 535}, 5), turn(kFacingRight),
                      fly(15, {486, 520}, 8), fly(20, {676, 530}, 0), fly(20, {876, 530}, 5)));
    addButterfly(parent, "pinkBlueButterfly2png", "animation", {536, 525}, z)
        ->run(forever(turn(kFacingRight), delay(3), fly(15, {746, 530}, 5), fly(15, {886, 530}, 4), turn(kFacingLeft),
                      delay(4), fly(20, {356, 530}, 0), fly(20, {207, 530}, 5)));
    addButterfly(parent, "orange_Butterfly", "Fly", {266, 640}, z)
        ->run(forever(turn(kFacingRight), delay(3), fly(15, {566, 630}, 5), fly(15, {756, 630}, 4), turn(kFacingLeft),
                      delay(4), fly(20, {266, 630}, 0), fly(20, {176, 530}, 5)));
    addButterfly(parent, "pinkBlueButterfly1png", "animation", {756, 640}, z)
        ->run(forever(turn(kFacingLeft), delay(3), fly(15, {566, 630}, 5), fly(15, {266, 630}, 4), turn({0.2f, 0.15f}),
                      delay(4), fly(20, {176, 630}, 0), fly(30, {906, 540}, 5)));
}

}  // namespace game

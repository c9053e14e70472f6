/*
 * Builds the scenery from back to front: sky, clouds, deck picture and butterflies, then the pool
 * and the furniture at higher z. Sprites go on a new layer of the scene, which is returned, while
 * the sky's particles are added to the scene itself. The butterflies fly the party's rounds with a
 * few legs changed.
 */
#include "Classes/smoothie/Terrace.h"

#include "Classes/toolkit/PoolSide.h"

namespace game::smoothie {
namespace {

void addBillowingCloud(Node* parent, const std::string& file, Vec2 position, float crossingSeconds) {
    Sprite* cloud = addSprite(parent, file, position);
    // Two actions run side by side: the cloud shrinks to 0.95 in one second and swells back in
    // two, over and over, while it drifts.
    cloud->run(forever(eased(ease::elasticOut(1), scaleTo(1, 0.95f)), eased(ease::elasticOut(1), scaleTo(2, 1))));
    cloud->run(driftAcrossSky(crossingSeconds));
}

/// The two that fly low are nearer here than at the party, and so larger.
ButterflyRounds terraceRounds() {
    constexpr Vec2 kFacingRight{0.25f, 0.25f};
    constexpr Vec2 kFacingLeft{-0.25f, 0.25f};
    // A local copy, so the changes below stay out of the party's own rounds.
    ButterflyRounds rounds = partyRounds();
    rounds[0].legs[0].facing = kFacingLeft;
    rounds[0].legs[1].facing = kFacingRight;
    rounds[1].butterfly = "pinkBlueButterfly1png";
    rounds[1].legs[0].facing = kFacingRight;
    rounds[1].legs[2].facing = kFacingLeft;
    return rounds;
}

}  // namespace

Layer* addTerrace(Node* scene) {
    Layer* scenery = scene->add(Layer::create());
    addSprite(scenery, "poolDesign_sky_ipad.png", kScreenCentre);
    addParticles(scene, "SkyParticle.plist", {512, 950});
    addBillowingCloud(scenery, "poolDesign_cloud2.png", {811, 734}, 15);
    addBillowingCloud(scenery, "poolDesign_cloud1.png", {1275, 723}, 12);
    // Added after the sky and the clouds, so that the clouds pass behind it.
    addSprite(scenery, "smoothi_backgrounds_ipad.png", kScreenCentre);
    addButterflies(scenery, terraceRounds());

    addSprite(scenery, "smoothi_swimming_pool_water_ani2.png", {489, 160}, 2)->setScaleX(1.1f);
    addRipples(scenery, {550, 73}, {0.9f, 1}, 5, 0.1f);
    for (Vec2 point : {Vec2{825, 568}, {284, 570}}) addSprite(scenery, "smoothie_umbrellas1.png", point, 1);
    for (Vec2 point : {Vec2{876, 457}, {738, 482}, {398, 486}, {275, 459}}) {
        // One picture serves both sides: a chair left of the screen's centre is mirrored.
        addSprite(scenery, "smoothi_chairs1.png", point, 1)->setFlippedX(point.x < kScreenCentre.x);
    }
    return scenery;
}

}  // namespace game::smoothie

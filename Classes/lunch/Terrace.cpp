/*
 * Builds the scenery of the level and keeps the handles that its other parts use. The constructor
 * puts up the background, panel, furled umbrellas and chairs, while the pool is added by a
 * separate call so that its layers can enclose the cats. The button methods switch the general
 * buttons and the next and previous ones together.
 */
#include "Classes/lunch/Terrace.h"

#include "Classes/lunch/Seats.h"
#include "Classes/toolkit/PoolSide.h"

namespace game::lunch {
namespace {

constexpr std::array<ButterflyPace, 4> kLazyButterflies{
    {{1.0f, {15, 15, 20, 20}}, {0.9f, {20, 20, 20, 20}}, {0.7f, {20, 18, 30, 20}}, {0.8f, {22, 20, 25, 30}}}};

constexpr int kBehindCats = 2;
constexpr int kOverCats = 6;

}  // namespace

Terrace::Terrace(Level& level)
    : level(level),
      particle_layer(level.add(ParticleSetup::create(), 50)),
      hint(level.add(HintAnimation::create(), 50)) {
    addSprite(&level, "main_screen_backgrounds_ipad.png", kScreenCentre, kBehindCats);
    addButterflies(&level, kBehindCats, I5_Width, kLazyButterflies);

    Sprite* panel = addShrunkSprite(&level, "lunchback_panel.png", {95, 384}, 7);
    panel->run(eased(ease::backOut, scaleTo(0.8f, 1)));

    umbrella_left = addUmbrella({300, 390});
    umbrella_right = addUmbrella({870, 390});
    for (const Seat& seat : kSeats) {
        addSprite(&level, "main_screen_chair.png", seat.chair.position, seat.chair.z)->setFlippedX(seat.isFlipped);
    }
}

// Hidden and at scale zero until Umbrellas puts it up. The anchor at the middle of the bottom edge
// makes it grow upwards from its foot.
Sprite* Terrace::addUmbrella(Vec2 foot) {
    Sprite* umbrella = addHiddenSprite(&level, kFurledUmbrella, foot, kBehindCats);
    umbrella->setAnchor({0.5f, 0});
    umbrella->setScale(0);
    return umbrella;
}

void Terrace::addPool() {
    constexpr Vec2 kRipples{523, 98};
    const auto addWater = [this](int z) {
        Sprite* water = addSprite(&level, "main_screen_waterFront.png", {512, 87}, z);
        water->setScaleY(1.1f);
        return water;
    };
    addWater(kBehindCats)->setColour({135, 206, 255});
    addRipples(&level, kRipples, {0.96f, 1}, kBehindCats);
    addSprite(&level, "line.png", {512, 100}, 3);

    // Three sheets of the same picture lie over the cats at one depth, and just the last of them
    // wobbles.
    addWater(kOverCats);
    addWater(kOverCats);
    wobble(addWater(kOverCats));
    addSprite(&level, "Water 1.png", kRipples, kOverCats);
    addRipples(&level, kRipples, {1, 1}, kOverCats);
}

void Terrace::hideButtons() {
    level.hideUI();
    level.hideNextPrev();
}

void Terrace::showButtons() {
    level.showUI();
    level.showNextPrev();
}

}  // namespace game::lunch

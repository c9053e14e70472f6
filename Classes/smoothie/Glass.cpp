/*
 * Takes the glass through one round: in from the side, after the finger, to the mouth, then into
 * the bin and out of sight until bringIn places it afresh. The glass is a back and a front sprite,
 * and loops over halves() give both the same moves, or they would come apart. Juice and straw are
 * children of the back and travel with it. The z of the bin's lid decides whether the glass passes
 * in front of it or drops behind it.
 */
#include "Classes/smoothie/Glass.h"

#include "Classes/toolkit/ProgressBadge.h"

namespace game::smoothie {
namespace {

constexpr Vec2 kInTheWings{1200, 191};
constexpr Vec2 kOnCounter{719, 191};
constexpr Vec2 kAtMouth{797, 435};
constexpr Vec2 kBin{971 + I5_Width, 58};
constexpr int kStandingZ = 3;
/// The same as the blender's stand.
constexpr int kBinZ = 5;

ActionPtr flightToBin() {
    return sequence(moveTo(0.5f, {773, 327}), moveTo(0.5f, {892, 287}), ZorderChange::create(5),
                    spawn(scaleTo(0.5f, 0), moveTo(0.5f, {970 + I5_Width, 10})),
                    SoundAction::create("Glass put in bin.mp3", 0.5f), delay(1.0f), place(kParked), scaleTo(0, 1),
                    ZorderChange::create(kStandingZ));
}

}  // namespace

Glass::Glass(Node& layer, Node& stand)
    : mouth_probe(addHiddenSprite(&stand, "particleTexturered.png", {834, 496})),
      straw_probe(addHiddenSprite(&stand, "particleTexturered.png", {789, 450})),
      glass(addSprite(&stand, "smoothi_glass.png", kInTheWings, 2)),
      glass_front(addSprite(&stand, "smoothi_glass_2.png", kInTheWings, kStandingZ)),
      glass_juice(addBar(glass, "smoothi_juice1.png", {50, 100}, -1)) {
    mouth_probe->setScale(0.6f);
    straw_probe->setScale(0.4f);
    addSprite(glass, "smoothi_straw.png", {70, 110})->setFlippedX(true);
    addSprite(&layer, "smoothi_trash_bin.png", kBin, kBinZ);
    bin_lid = addSprite(&layer, "smoothi_trash_bin_top.png", kBin, kBinZ);
}

void Glass::bringIn() {
    for (Sprite* half : halves()) {
        // From where a used glass is parked, it would cross the screen too fast to be seen.
        half->setPosition(kInTheWings);
        half->run(sequence(delay(2.8f), eased(ease::elasticInOut(), moveTo(1.0f, kOnCounter))));
    }
}

void Glass::beckon(float secondsEach) {
    for (Sprite* half : halves()) half->run(pulse(secondsEach, 0.9f, 1));
}

void Glass::pickUp() {
    lowerBin();
    for (Sprite* half : halves()) HintAnimation::StopScalingEffect(half);
}

void Glass::carry(Vec2 finger) {
    for (Sprite* half : halves()) {
        half->setScale(0.9f);
        half->setPosition(finger + Vec2{0, 30});
        half->setZ(kCarriedZ);
    }
    // The probe is a child of the stand, not of the glass, so it has to be moved along here for
    // isStrawAtMouth to be right.
    straw_probe->setPosition(finger + Vec2{50, 120});
}

void Glass::putDown() {
    // The move home takes 0.5 seconds, so the lid comes up again at 0.7, once the glass is out of
    // its way.
    bin_lid->run(sequence(delay(0.7f), ZorderChange::create(kBinZ)));
    for (Sprite* half : halves()) {
        half->setScale(1);
        half->run(sequence(moveTo(0.5f, kOnCounter), ZorderChange::create(kStandingZ)));
    }
    beckon(0.6f);
}

void Glass::drinkAndDiscard() {
    glass_juice->run(progressTo(1.5f, 0));
    for (Sprite* half : halves()) {
        half->setPosition(kAtMouth);
        // The glass leaves the mouth at 1.0 seconds and is back on the counter at 1.5, just as the
        // juice runs out. The flight starts at 1.8.
        half->run(sequence(delay(1.0f), moveTo(0.5f, kOnCounter), scaleTo(0, 1), delay(0.3f),
                           spawn(repeat(5, rotateTo(0.5f, 720)), flightToBin())));
    }
    // A putDown less than 0.7 seconds ago still has a change of z waiting, which would undo the
    // next line.
    bin_lid->stopActions();
    bin_lid->setZ(kBinZ + 1);
}

void Glass::lowerBin() {
    bin_lid->setZ(kBinZ - 1);
}

void Glass::restoreBin() {
    bin_lid->setZ(kBinZ);
}

}  // namespace game::smoothie

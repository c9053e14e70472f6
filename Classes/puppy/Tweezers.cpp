/*
 * Moves six thorns from the puppy to a bin within one or several drags. A drag alternates between
 * two searches: with empty tweezers it looks for a thorn under the tip, and with a thorn held it
 * looks for the bin's mouth, marked by the shared target probe. Letting go returns a held thorn to
 * the puppy, while thorns already in the bin stay there.
 */
#include "Classes/puppy/Tweezers.h"

#include <algorithm>

namespace game::puppy {
namespace {

constexpr const char* kEmpty = "Puppy_tweezersUs.png";
constexpr const char* kLoaded = "Puppy_tweezersUsable.png";
constexpr Vec2 kBinAway{1300, 206};
constexpr Vec2 kBinReady{850, 206};
constexpr Vec2 kBinMouth{852, 274};

// The picture hangs on a bone and moves with it, whereas `probe` is a fixed point of the scene
// where the tip must come.
struct Place {
    int picture;
    const char* bone;
    Vec2 offset;
    Vec2 probe;
    float hintDrop = 0;
    bool turnsWithBone = true;
};

/// A thorn's hint layer has the thorn's own number.
constexpr std::array<Place, Tweezers::kThornCount> kPlaces{{
    {1, "Eyebrows", {-40, 20}, {503, 572}},
    {2, "bone13", {0, 20}, {458, 125}, 20, false},
    {3, "Face", {-70, 60}, {445, 282}},
    {4, "bone6", {0, 0}, {634, 182}},
    {1, "bone29", {0, -20}, {355, 417}},
    {2, "bone21", {0, 0}, {658, 357}},
}};

}  // namespace

Tweezers::Tweezers(Rescue& rescue)
    : Treatment(rescue, {.tool = Tool::Tweezers, .picture = kEmpty, .rest = {112, 529}}),
      bin_(addSprite(layer(), "Puppy_trash_bin_top.png", kBinAway, 5)) {
    for (int i = 0; i < kThornCount; ++i) {
        const Place& place = kPlaces[i];
        const std::string picture = numbered("Puppy_thorn%d.png", place.picture);
        thorns_[i] = {.onPuppy = puppy_.wear(picture, place.bone, place.offset),
                      .probe = addHiddenSprite(layer(), "fire.png", place.probe, 41),
                      .inBin = addHiddenSprite(bin_, picture, {65, 150}, 5)};
        thorns_[i].onPuppy->CanUpdateRotation(place.turnsWithBone);
    }
    addSprite(bin_, "Puppy_trash_bin.png", {65, 84}, 5);
}

void Tweezers::onTaken() {
    puppy_.Ideal_ToHappy(Reaction::HoldStill);
    rescue_.parkTarget();
    for (int i = 0; i < kThornCount; ++i) {
        // The drop lowers the hint alone: the second thorn's probe is at {458, 125}, its hint at
        // {458, 105}.
        if (!thorns_[i].isOut) rescue_.hint(i)->RoundHint(kPlaces[i].probe - Vec2{0, kPlaces[i].hintDrop}, 0.1f);
    }
}

void Tweezers::drag(Vec2 finger) {
    sprite_->setPosition(finger + Vec2{-75, 45});
    // Needed even with empty tweezers, because the call also places the tip probe that the loop
    // below tests.
    const bool overBin = tipOnTarget(finger + Vec2{-125, 80});
    if (held_thorn) {
        if (overBin) drop(*held_thorn);
        return;
    }
    for (int i = 0; i < kThornCount; ++i) {
        // Returning after the first hit keeps it to one thorn at a time; if the tip meets two, the
        // lower index wins.
        if (!thorns_[i].isOut && rescue_.tipProbe->meets(thorns_[i].probe)) return pull(i);
    }
}

void Tweezers::onReleased() {
    puppy_.Idal_Animation();
    if (held_thorn) putBack(*held_thorn);
    hideHints();
    // By now putAway() has stopped the sprite's actions; a picture change started before that
    // would be called off.
    showLoaded(false);
}

void Tweezers::pull(int thorn) {
    held_thorn = thorn;
    // Set while the thorn is still in the tweezers, so that drag() does not find it again.
    // putBack() takes it back.
    thorns_[thorn].isOut = true;
    thorns_[thorn].onPuppy->setVisible(false);
    audio().play("thorn pick.mp3");
    puppy_.Happy_Animation();
    hideHints();
    showLoaded(true);
    MyEffect::SmartJelly(sprite_, 0.2f, 0.1f);
    runInstead(bin_, moveTo(0.3f, kBinReady));
    // The probe reaches the mouth after 0.6 seconds, well after the bin's slide of 0.3, so a thorn
    // cannot be dropped before the bin is in place.
    rescue_.targetProbe->run(sequence(delay(0.5f), moveTo(0.1f, kBinMouth)));
}

void Tweezers::drop(int thorn) {
    held_thorn.reset();
    audio().play("thorn put in plate.mp3");
    rescue_.parkTarget();
    rescue_.burst(bin_->position(), 0.1f);
    showLoaded(false);
    thorns_[thorn].inBin->setVisible(true);
    thorns_[thorn].inBin->run(sequence(jumpBy(0.2f, {}, 10, 1), moveBy(0.2f, {0, -50})));
    bin_->run(sequence(delay(0.3f), moveTo(0.3f, kBinAway)));
    puppy_.Ideal_ToHappy(Reaction::LookRight);
    // Held thorns count as out too, but the only one held has just been dropped, so all six are in
    // the bin here.
    if (std::ranges::all_of(thorns_, &Thorn::isOut)) allRemoved();
}

void Tweezers::putBack(int thorn) {
    held_thorn.reset();
    thorns_[thorn].isOut = false;
    thorns_[thorn].onPuppy->setVisible(true);
    // The way in takes longer than the way out, and would have the last word after a quick release.
    runInstead(bin_, moveTo(0.2f, kBinAway));
}

// Runs during a drag, with the finger still down. finish() leaves InHand, so no release will
// follow, and the tool is put away here.
void Tweezers::allRemoved() {
    rescue_.advanceProgress();
    layer()->run(soundAfter(1.2f, "AW ALL THE THORNS ARE REMOVED .mp3", 2.61f));
    rescue_.showButtons();
    puppy_.Ideal_ToHappy(Reaction::Beam);
    rescue_.burst({515, 143}, 1.0f);
    putAway();
    finish(2.0f);
}

void Tweezers::showLoaded(bool loaded) {
    sprite_->run(ImageChange::create(loaded ? kLoaded : kEmpty, 0.1f));
}

}  // namespace game::puppy

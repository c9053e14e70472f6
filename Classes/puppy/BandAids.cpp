/*
 * Lets the player cover six scratches with band-aids picked from a panel. Each round goes through
 * drag(), reach(), Open_Bandaid(), Bandaid_Action() and Close_Bandaid() in that order, led on by
 * the player's choice and by short delays. reach() sets current_scratch, which the later steps use
 * without a check, and keeps the tool Busy until Close_Bandaid() frees it. The closing that finds
 * no scratch uncovered finishes the treatment.
 */
#include "Classes/puppy/BandAids.h"

#include <algorithm>
#include <utility>

namespace game::puppy {
namespace {

constexpr const char* kPlain = "Puppy_Bandaids1.png";
/// The first scratch shares its hint layer with the last thorn.
constexpr int kFirstHint = 5;
/// Off the canvas: the next band-aid is first seen when the finger moves.
constexpr Vec2 kSpent{-112, 184};

struct Place {
    const char* bone;
    Vec2 offset;
    Vec2 probe;
    // Falls back to the place of the probe, so a fourth value moves the hint alone.
    Vec2 hint = probe;
};

constexpr std::array<Place, BandAids::kScratchCount> kPlaces{{
    {"bone28", {0, 0}, {374, 466}},
    {"Eyebrows", {-10, 30}, {541, 573}},
    {"bone19", {0, 0}, {681, 425}},
    {"Face", {20, 50}, {536, 342}, {536, 310}},  // the scratch is at the lower edge of its probe
    {"bone2", {0, 0}, {574, 218}},
    {"bone6", {-5, -10}, {635, 157}},
}};

// Ten thumbnails serve six scratches with one use each, so five are still on offer for the last
// scratch.
constexpr Vec2 kThumbnailPlaces[] = {{274, 535}, {403, 529}, {529, 528}, {656, 527}, {774, 515},
                                     {271, 309}, {398, 296}, {525, 293}, {652, 288}, {780, 287}};

}  // namespace

BandAids::BandAids(Rescue& rescue)
    : Treatment(rescue, {.tool = Tool::BandAid, .picture = kPlain, .rest = {112, 184}, .heldScale = 2}),
      panel_(rescue, "Puppy_Bandaids%d_thumb.png", kThumbnailPlaces, [this](MenuItem* item) { Bandaid_Action(item); }) {
    for (int i = 0; i < kScratchCount; ++i) {
        const Place& place = kPlaces[i];
        Scratch& scratch = scratches_[i];
        scratch.mark = puppy_.wear("Puppy_scratch.png", place.bone, place.offset);
        scratch.patch = puppy_.wear(kPlain, place.bone, place.offset);
        scratch.patch->CanUpdateScaling(false);
        scratch.patch->setScale(1.5f);
        scratch.patch->setVisible(false);
        // The mark and the patch are attached to a bone, but the probe keeps a fixed place on the
        // layer, so a new pose can move the scratch without moving the spot that is tested.
        scratch.probe = addHiddenSprite(layer(), "fire.png", place.probe, 41);
        scratch.probe->setScale(1.9f);
    }
}

void BandAids::onTaken() {
    puppy_.Ideal_ToHappy(Reaction::HoldStill);
    for (int i = 0; i < kScratchCount; ++i) rescue_.hint(kFirstHint + i)->RoundHint(kPlaces[i].hint, 0.1f);
}

void BandAids::drag(Vec2 finger) {
    sprite_->setPosition(finger + Vec2{0, 50});
    // The tip lies 15 to the left of the picture's position: a finger at {389, 416} puts it on the
    // centre of the first probe, {374, 466}.
    rescue_.tipProbe->setPosition(finger + Vec2{-15, 50});
    for (int i = 0; i < kScratchCount; ++i) {
        if (!scratches_[i].scratch_covered && rescue_.tipProbe->meets(scratches_[i].probe)) return reach(i);
    }
}

void BandAids::onReleased() {
    puppy_.Idal_Animation();
    hideHints();
}

void BandAids::reach(int scratch) {
    rescue_.tool_state = ToolState::Busy;
    current_scratch = &scratches_[scratch];
    // Set before the panel opens, so that drag() passes over this scratch from now on.
    current_scratch->scratch_covered = true;
    hideHints();
    // With its whole layer gone, this scratch's hint stays out of sight when the others come back.
    park(rescue_.hint(kFirstHint + scratch));
    sprite_->setPosition(current_scratch->probe->position());
    MyEffect::ShakingJelly(sprite_, 0.2f);
    audio().play("bandage tape.mp3");
    after(0.5f, &BandAids::Open_Bandaid);
}

void BandAids::Open_Bandaid() {
    current_scratch->mark->setVisible(false);
    panel_.open();
    putAway();
    // Comes after putAway(), so that this is the position that lasts.
    sprite_->setPosition(kSpent);
    if (std::exchange(bandaid_prompt_pending, false)) audio().play("SELECT A BANDADE .mp3");
}

void BandAids::Bandaid_Action(MenuItem* item) {
    // Each band-aid is there once.
    item->run(sequence(delay(0.9f), scaleTo(0.1f, 0)));
    current_scratch->patch->swapTexture(numbered("Puppy_Bandaids%d.png", item->tag()));
    current_scratch->patch->setVisible(true);
    rescue_.burst(current_scratch->probe->position(), 0.9f);
    // The panel starts to close at 0.7 s and shrinks for 0.3 s, so it is gone 1 s after the tap,
    // together with the chosen item, which waits 0.9 s and shrinks for 0.1 s.
    after(0.7f, &BandAids::Close_Bandaid);
}

void BandAids::Close_Bandaid() {
    panel_.close();
    rescue_.tool_state = ToolState::Free;
    audio().play("bandage tape.mp3");
    icon()->setVisible(true);
    puppy_.Ideal_ToHappy(Reaction::Beam);
    if (!std::ranges::all_of(scratches_, &Scratch::scratch_covered)) return;

    layer()->run(soundAfter(1.2f, "THE PUPPY WILL BE ALRIGHT .mp3", 2.03f));
    rescue_.advanceProgress();
    finish(2.03f);
}

void BandAids::hideHints() {
    rescue_.hideHints(kFirstHint, kFirstHint + kScratchCount - 1);
}

}  // namespace game::puppy

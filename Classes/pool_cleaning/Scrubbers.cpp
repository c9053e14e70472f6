/*
 * Wears patches away by rubbing them with a sponge or a mop. Scrubber::drag() moves the tool and
 * calls rub() on every patch in reach; rub() does one small step and answers true once the patch
 * is gone, which is when it is cleared and counted. The sponge fades its patches amid bubbles, and
 * the mop shrinks them amid dust.
 */
#include "Classes/pool_cleaning/Scrubbers.h"

namespace game::pool_cleaning {
namespace {

constexpr Tool::Design kSponge{.icon = "Clean_sponge_icon.png",
                               .iconPlace = {94 - 0.7 * I5_Width, 574},
                               .picture = "Cleaning_ply_clean.png",
                               .rest = {93, 520},
                               .probeOffset = {-20, 40},
                               .probeScale = {4, 5},
                               .firstMarker = 1};

constexpr Tool::Design kMop{.icon = "Clean_mop.png",
                            .iconPlace = {87 - I5_Width, 289},
                            .picture = "Cleaning_ply_mop.png",
                            .anchor = {0.8f, 0.7f},
                            .rest = {85, 289},
                            .probeOffset = {-50, -180},
                            .probeScale = {5, 2},
                            .firstMarker = 5};

}  // namespace

void Scrubber::drag(Vec2 finger) {
    holdAt(finger);
    // One move can wear down several patches at once, each by one step.
    for (int index = 0; index < itemCount(); ++index) {
        Item& patch = items_[index];
        if (!reaches(patch.sprite)) continue;
        hideMarker(index);
        if (!rub(patch.sprite)) continue;
        Narrator::praise();
        burst(patch.home, 0.5f);
        // Parking the sprite takes it out from under the tool, so that it is not counted again on
        // the next move.
        patch.clearAway();
        ++itemsDone_;
        if (isFinished()) finish(0.5f);
    }
}

Sponge::Sponge(const Workplace& workplace, Items algae)
    : Scrubber(workplace, kSponge, std::move(algae)),
      bubbles_(addParticles(layer(), "Buublesponch.plist", kSponge.rest)) {
    sprite_->setRotation(60);
    bubbles_->stop();
}

void Sponge::onTaken(Vec2 finger) {
    bubbles_->setPosition(sprite_->position());
    bubbles_->reset();
    holdAt(finger);
    workplace_.narrator.prompt("AWW NEED TO CLEAN THE FENSE OF THE POOL .mp3");
}

void Sponge::drag(Vec2 finger) {
    bubbles_->setPosition(finger);
    Scrubber::drag(finger);
    // Comes after the base drag, since rub() has just put the dirty picture on. The bubbles stop
    // with the last patch, without waiting for the finger to lift.
    if (isFinished()) rinse();
}

bool Sponge::rub(Sprite* patch) {
    // The sound shares the narrator's pause, so it waits for a prompt's pause to end and then
    // holds off prompts for 1.02 seconds at a time.
    workplace_.narrator.fillPause("scrubber.mp3", 1.02f);
    sprite_->setPicture("Cleaning_ply_sponge_dirty.png");
    // From 255, 51 calls bring the opacity to 0 and the next answers true. A step that does not
    // divide the starting opacity would miss 0.
    if (patch->opacity() == 0) return true;
    patch->setOpacity(patch->opacity() - 5);
    return false;
}

void Sponge::onReleased() {
    workplace_.narrator.hush();
    rinse();
}

void Sponge::rinse() {
    bubbles_->setPosition(sprite_->position());
    bubbles_->stop();
    showPlainPicture();
}

Mop::Mop(const Workplace& workplace, Items dirt)
    : Scrubber(workplace, kMop, std::move(dirt)), dust_(addParticles(layer(), "Z_broomDust - Copy.plist", {}, 100)) {
    icon()->setRotation(-10);
    dust_->stop();
}

void Mop::onTaken(Vec2 finger) {
    holdAt(finger);
    // Spoken only the first time the mop is taken, and at once, cutting other sounds.
    if (!prompted_) workplace_.narrator.say("CLEAN THE AREA AROUND THE SWIMMING POOL .mp3");
    prompted_ = true;
}

bool Mop::rub(Sprite* patch) {
    swish();
    dust_->setPosition(patch->position());
    dust_->reset();
    // In doubles, eight steps down from 1 end just under the limit.
    const double scale = patch->scale().x;
    // The ninth call therefore takes the other way: the patch goes to 0 and is reported as gone.
    if (scale > 0.2) {
        patch->setScale(static_cast<float>(scale - 0.1));
        return false;
    }
    patch->setScale(0);
    sprite_->stopActions();
    return true;
}

void Mop::swish() {
    // Rubbing calls this on every move, so a swish under way is not restarted. Its two turns last
    // 0.6 seconds, as long as the wait for reset_sfx().
    if (swishing_) return;
    swishing_ = true;
    after(0.6f, &Mop::reset_sfx);
    audio().play("mop sweep.mp3");
    sprite_->run(sequence(rotateTo(0.3f, 10), rotateTo(0.3f, -10)));
}

}  // namespace game::pool_cleaning

/*
 * Cuts the branch in one timed animation, started when the dragged trimmer meets the target probe.
 * Until then a release puts the tool back with the puppy still trapped; afterwards the other four
 * tools are offered.
 */
#include "Classes/puppy/Trimmer.h"

#include <utility>

namespace game::puppy {
namespace {

constexpr const char* kClosed = "Puppy_treeTrimmer_closed.png";
constexpr const char* kOpen = "Puppy_treeTrimmer_open.png";
constexpr int kHint = 0;

ActionPtr snip() {
    return sequence(ImageChange::create(kOpen, 0.1f), ImageChange::create(kClosed, 0.1f));
}

}  // namespace

Trimmer::Trimmer(Rescue& rescue)
    : Treatment(rescue,
                {.tool = Tool::Trimmer, .picture = kClosed, .rest = {112, 647}, .heldZ = 50, .heldScale = 0.5f}),
      branch_(addSprite(layer(), "Puppy_p06_steam_01.png", {577, 208}, 45)) {
    sprite_->setRotation(60);
    icon()->run(pulse(0.5f, 0.9f, 1));
}

void Trimmer::onTaken() {
    // exchange() returns the old flag while setting it, so the line is spoken the first time the
    // trimmer is taken and not on later tries.
    if (!std::exchange(trapped_voice_played, true)) audio().play("AW THE LITTLE PUPPY IS RTAPPED.mp3");
    icon()->stopActions();
    rescue_.aimAt({499, 203});
    rescue_.hint(kHint)->RoundHint({499, 202}, 0.1f);
}

void Trimmer::drag(Vec2 finger) {
    sprite_->setPosition(finger + Vec2{-35, 85});
    if (sprite_->meets(rescue_.targetProbe)) cut();
}

void Trimmer::onReleased() {
    rescue_.hint(kHint)->HideRoundHint();
}

void Trimmer::cut() {
    // Busy makes the view ignore further moves and the lifted finger, so a release cannot break
    // off the animation.
    rescue_.tool_state = ToolState::Busy;
    rescue_.parkTarget();
    rescue_.hint(kHint)->HideRoundHint();
    // The trimmer needs 0.5 seconds to reach the branch, and the branch's frames and the cutting
    // sound wait just as long.
    sprite_->run(sequence(moveTo(0.5f, {500, 203}), snip(), snip(), rotateTo(0.1f, 120), moveTo(0.1f, {490, 178}),
                          snip(), ImageChange::create(kClosed, 0.1f), moveTo(0.5f, {104, 641}), scaleTo(0.1f, 0)));
    branch_->run(sequence(delay(0.5f),
                          frames({"Puppy_p06_steam_01 copy.png", "Puppy_p06_steam_02.png", "Puppy_p06_steam_03.png",
                                  "Puppy_p06_steam_04.png"},
                                 0.25f),
                          scaleTo(0.1f, 0)));
    // The sound loops until Scissor_Complete() stops it, one second after it starts.
    after(0.5f, &Trimmer::startScissorSnd);
    after(1.5f, &Trimmer::Scissor_Complete);
}

void Trimmer::Scissor_Complete() {
    rescue_.advanceProgress();
    rescue_.showButtons();
    scissor_sound_id.stop();
    puppy_.Ideal_ToHappy(Reaction::Beam);
    Rescue::Appreciation_Sound();
    rescue_.burst({487, 210}, 0.3f);
    // The icons must be lit and the state must be Free, which finish() sets, before another tool
    // can be taken.
    rescue_.offerTools();
    finish(1.0f);
}

}  // namespace game::puppy

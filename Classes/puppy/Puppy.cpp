/*
 * Plays the puppy's animations as a chain: perform() starts one and, two seconds later, calls the
 * method that chooses what follows. The sad and happy methods name themselves as the next, so they
 * go on for ever, while a reaction leads to Idal_Animation(). perform() and keepUp() both begin
 * with reset(), which stops the pending call, so a new chain replaces the old one instead of
 * running beside it.
 */
#include "Classes/puppy/Puppy.h"

#include "Classes/toolkit/SkeletonHelpers.h"

namespace game::puppy {
namespace {

struct Move {
    const char* animation;
    const char* bark = nullptr;
};

constexpr Move kDown{"Happy_Down", "Puppy_Happy_Down.mp3"};
constexpr Move kBeam{"Happy_Idle"};
constexpr Move kLeft{"Happy_Left", "Puppy_Happy_Left.mp3"};
constexpr Move kRight{"Happy_Right", "Puppy_Happy_Right.mp3"};
constexpr Move kUp{"Happy_Up", "Puppy_Happy_Up.mp3"};
constexpr Move kStill{"Idle_X-Ray"};

constexpr std::array kSadPoses{"Sad_Up", "Sad_Idle", "Sad_Left", "Sad_Right"};
constexpr std::array kHappyMoves{kDown, kBeam, kUp};
constexpr std::array kReactions{kDown, kBeam, kLeft, kRight, kUp, kStill};

}  // namespace

Puppy::Puppy(Node& scene) : skeleton_(addSkeleton(&scene, "puppy", {539, 67})) {
    addSprite(skeleton_, "drop_shadow.png", {12, 31}, -1);
    Sad_Animation();
}

void Puppy::Sad_Animation() {
    perform(randomOf(kSadPoses), nullptr, &Puppy::Sad_Animation);
}

void Puppy::Happy_Animation() {
    const Move& move = randomOf(kHappyMoves);
    perform(move.animation, move.bark, &Puppy::Happy_Animation);
}

void Puppy::Ideal_ToHappy(Reaction reaction) {
    // Reactions count from 1, so kReactions must keep the order of the enum: value 1 gives kDown.
    // A value outside 1 to 6 makes at() throw.
    const Move& move = kReactions.at(static_cast<int>(reaction) - 1);
    perform(move.animation, move.bark, &Puppy::Idal_Animation);
}

BoneSprite* Puppy::wear(const std::string& file, const char* bone, Vec2 offset) {
    // Made directly, so that a missing picture gives an empty sprite like any other.
    BoneSprite* sprite = skeleton_->add(std::make_shared<BoneSprite>(nullptr, skeleton_));
    sprite->setPicture(file);
    sprite->AttachBone(bone, offset);
    return sprite;
}

void Puppy::reset() {
    skeleton_->stopActions();
    skeleton_->clearTracks();
    skeleton_->resetPose();
    // Hidden after resetPose(), so that the reset cannot bring the eyebrows back.
    HideSlot(skeleton_, "Eyebrow_Normal");
    HideSlot(skeleton_, "Eyebrow_Sad");
    skeleton_->setTimeScale(1);
}

void Puppy::keepUp(const char* animation) {
    reset();
    // No follow-up is scheduled, so the animation loops until another request resets it.
    skeleton_->loop(animation);
}

void Puppy::perform(const char* animation, const char* sound, void (Puppy::*next)()) {
    reset();
    skeleton_->play(animation);
    if (sound) audio().play(sound);
    skeleton_->run(sequence(delay(2.0f), call([this, next] { (this->*next)(); })));
}

}  // namespace game::puppy

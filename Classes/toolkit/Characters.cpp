/*
 * Builds a cat from separate pictures chosen by its number, then animates it by swapping pictures
 * and showing or hiding parts. Character_Create must come first, as it fills the sprite pointers
 * that blinking, moods and clapping use; those return early until then. Clapping swaps the two
 * ordinary hands for a clapping picture and a back hand, and a timer swaps them back.
 */
#include "Classes/toolkit/Characters.h"

#include <array>

#include "Classes/toolkit/CustomActions.h"
#include "engine/actions/Actions.h"

namespace game {
namespace {

constexpr int kDressUpLevel = 11;
constexpr Vec2 kEyebrow{290, 604};
constexpr int kLastClapFrame = 20;

/// What differs from cat to cat.
struct Fit {
    Vec2 hair;
    Vec2 clapping;
    Vec2 backHand;
    float hairWidth = 1;
};

constexpr std::array<Fit, 4> kFits = {{{{316, 565}, {282, 490}, {271, 494}},
                                       {{299, 587}, {280, 488}, {268, 495}, 0.95f},
                                       {{317, 580}, {280, 485}, {268, 495}},
                                       {{299, 579}, {279, 486}, {269, 495}}}};

bool inDressUp() {
    return globals.isSelectedLevel == kDressUpLevel;
}

}  // namespace

void Characters::Character_Create(int number) {
    // The old parts go before the new ones are added, so a second call changes the cat instead of
    // stacking two.
    removeParts();
    number_ = number;
    // A number outside 1 to 4 gets a default Fit, with zero positions and a hair width of 1,
    // instead of reading past the table.
    const Fit fit = number >= 1 && number <= std::ssize(kFits) ? kFits[number - 1] : Fit{};
    backHand_ = addPart("char%d_back_hand.png", fit.backHand, 0);
    addBody();
    addFace();
    addPart("char%d_hair.png", fit.hair, 11)->setScaleX(fit.hairWidth);
    clapping_ = addPart("char_%d-new clapping0.png", fit.clapping, 11);
    showClap(false);
    every(kBlinkInterval, &Characters::BlinkingEyeExpression);
}

Sprite* Characters::addPart(const std::string& pattern, Vec2 position, int z) {
    return addSprite(container_, numbered(pattern, number_), position, z);
}

void Characters::addBody() {
    const bool dressed = inDressUp();
    // Cat 4 has its own place for the dressed right hand; cats 1 to 3 share the other.
    const Vec2 dressedRightHand = number_ > 3 ? Vec2{346, 440} : Vec2{355, 441};
    addPart(dressed ? "DressChar%dbody.png" : "char%dbody.png", {302, 311}, 0);
    addPart("char%d_ear_L.png", {254, 593}, 0);
    addPart("char%d_ear_R.png", {324, 589}, 0);
    leftHand_ = addPart("char%d_left_hand.png", dressed ? Vec2{215, 478} : Vec2{217, 472}, 0);
    rightHand_ = addPart("char%d_right_hand.png", dressed ? dressedRightHand : Vec2{346, 435}, 0);
}

void Characters::addFace() {
    // The homes are set before the eyeballs are added, because those are placed from them.
    left_.home = {272, 595};
    right_.home = {306, 591};
    addPart("char%d_face.png", {291, 598}, 1);
    addPart("char%d_white_part_R.png", {305, 592}, 1);
    addPart("char%d_white_part_L.png", {272, 596}, 2);
    right_.ball = addPart("char%d_eyeball_R.png", right_.home, 2);
    left_.ball = addPart("char%d_eyeball_L.png", left_.home, 2);
    mouth_ = addPart("char%d_normal.png", {286, 564}, 2);
    right_.lid = addPart("char%d_eye_ani_R_1.png", {306, 594}, 3);
    left_.lid = addPart("char%d_eye_ani_L_1.png", {272, 596}, 3);
    eyebrow_ = addPart("eyebrow_char%d_normal.png", kEyebrow, 3);
    addPart("char%d_nose.png", {286, 579}, 3);
}

void Characters::BlinkingEyeExpression() {
    if (!isBuilt()) return;
    flutterLids(numbered("char%d_", number_), {2, 1});
    // Both moves aim at fixed points around kEyebrow, so repeated blinks cannot make the brow
    // creep away.
    eyebrow_->run(sequence(moveTo(0.05f, kEyebrow - Vec2{0, 2}), delay(0.005f), moveTo(0.05f, kEyebrow)));
}

void Characters::Character_HandClapping() {
    if (!isBuilt()) return;
    Character_HappyExpression();
    showClap(true);

    // Only the cat's number is filled in here; the second placeholder stays for the frame numbers
    // below.
    const std::string pattern = numbered("char_%d-new clapping%d.png", number_);
    auto pictures = numbered(pattern, 0, kLastClapFrame);
    pictures.push_back(numbered(pattern, 0));
    // An earlier clap plays on unseen long after the paws are back, and would get in the way of this one.
    runInstead(clapping_, repeat(3, sequence(delay(0.05f), frames(pictures, 0.1f))));
    // Starts at once, while the repeated one waits 0.05 seconds first. It must come after
    // runInstead, which would clear it.
    clapping_->run(frames(pictures, 0.1f));

    // Each round takes 0.1 + 0.33 = 0.43 seconds, so three end at 1.29, just before the hands
    // return at 1.4.
    run(repeat(3, sequence(SoundAction::create("SINGLE CLAP.mp3", 0.1f), delay(0.33f))));
    after(1.4f, &Characters::Character_NormalHands);
}

void Characters::Character_NormalHands() {
    if (!isBuilt()) return;
    showMood("normal");
    showClap(false);
}

void Characters::showMood(const std::string& mood) {
    if (!isBuilt()) return;
    // For cat 2 and "sad" this gives "char2_sad.png", and the brow adds "eyebrow_" in front. A new
    // mood therefore needs both pictures for each cat.
    const std::string mouth = numbered("char%d_", number_) + mood + ".png";
    mouth_->setPicture(mouth);
    eyebrow_->setPicture("eyebrow_" + mouth);
}

void Characters::showClap(bool clapping) {
    for (Sprite* part : {leftHand_, rightHand_}) part->setVisible(!clapping);
    for (Sprite* part : {clapping_, backHand_}) part->setVisible(clapping);
}

void Characters::followFinger() {
    if (inDressUp()) lookAtTouch(0.005f);
}

}  // namespace game

/*
 * Builds a patient from separate pictures in one container and animates it by moving or swapping
 * single parts. Creation stores the patient's number in the globals, and the part pictures,
 * including those for later blinks and winks, are named from it. The lid and brow pointers filled
 * during creation are what the later animations work on. A repeating timer drives the blink until
 * the happy ending cancels it.
 */
#include "Classes/toolkit/Doctore_Charecter.h"

#include <array>

#include "engine/actions/Actions.h"

namespace game {
namespace {

/// What differs from patient to patient.
struct Fit {
    Vec2 lips;
    Vec2 nose;
    Vec2 hair;
};

// Entry 0 belongs to patient 1. The parts not listed here have the same position for every
// patient.
constexpr std::array<Fit, 4> kFits = {{{{518, 603}, {518, 619}, {551, 601}},
                                       {{518, 600}, {518, 616}, {532, 622}},
                                       {{519, 601}, {519, 618}, {550, 619}},
                                       {{518, 603}, {519, 618}, {530, 621}}}};

std::string picturePrefix() {
    return numbered("Doctore_char%d_", globals.Character_Selected);
}

std::string picture(const std::string& name) {
    return picturePrefix() + name + ".png";
}

}  // namespace

void Doctore_Charecter::dCharacter_Create(int patient) {
    removeParts();
    // Must come before the first addPart, because picture() reads the number back: patient 2 gives
    // "Doctore_char2_body.png".
    globals.Character_Selected = patient;
    // A number outside 1 to 4 gets a zero Fit instead of reading past the table.
    const Fit fit = patient >= 1 && patient <= std::ssize(kFits) ? kFits[patient - 1] : Fit{};
    left_.home = {502, 634};
    right_.home = {537, 631};

    Sprite* xray = addHiddenSprite(container_, numbered("Doctore_View_new_xray%d.png", patient), {516, 392});
    xray->setTag(9);
    xray->setRotation(-1);

    addPart("body", {534, 325}, 0, 10);
    addPart("face", {523, 640}, 1, 11);
    addPart("ear_L", {483, 632}, 0, 12);
    addPart("ear_R", {555, 621}, 0, 13);
    addPart("left_hand", {442, 499}, 0, 14);
    addPart("right_hand", {585, 459}, 0, 15);
    addPart("white_part_R", {536, 631}, 1, 16);
    addPart("white_part_L", {501, 634}, 2, 17);
    left_.ball = addPart("eyeball_L", left_.home, 2, 18);
    right_.ball = addPart("eyeball_R", right_.home, 2, 19);
    left_.lid = addPart("eye_ani_L_1", {501, 635}, 3, 20);
    right_.lid = addPart("eye_ani_R_1", {538, 634}, 3, 21);
    brows_ = addPart("normal", {520, 644}, 3, 22);
    addPart("Lips_normal", fit.lips, 2, 23);
    addPart("nose", fit.nose, 3, 24);
    addPart("hair", fit.hair, 4, 25);

    every(kBlinkInterval, &Doctore_Charecter::dBlinkingEyeExpression);
}

Sprite* Doctore_Charecter::addPart(const std::string& name, Vec2 position, int z, int tag) {
    Sprite* part = addSprite(container_, picture(name), position, z);
    part->setTag(tag);
    return part;
}

void Doctore_Charecter::dBlinkingEyeExpression() {
    if (!isBuilt()) return;
    flutterLids(picturePrefix(), {2, 3, 1});
    // Down 2 and up 2 again, so repeated blinks do not make the brows drift.
    brows_->run(sequence(moveBy(0.05f, {0, -2}), delay(0.005f), moveBy(0.05f, {0, 2})));
}

void Doctore_Charecter::FinalHappy() {
    if (!isBuilt()) return;
    cancel(&Doctore_Charecter::dBlinkingEyeExpression);
    // A blink under way would open the winking eye again.
    for (Sprite* lid : {left_.lid, right_.lid}) lid->stopActions();
    // A stopped blink may leave another picture showing, so both lids return to the one they were
    // created with.
    left_.lid->setPicture(picture("eye_ani_L_1"));
    right_.lid->setPicture(picture("eye_ani_R_1"));
    left_.lid->run(frames({picture("eye_ani_L_3"), picture("eye_ani_L_1")}, 0.4f));
    container_->run(jumpBy(1, {}, 10, 3));
}

}  // namespace game

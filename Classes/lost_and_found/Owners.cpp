/*
 * Moves the cats between the street, the door and the desk, and feeds the base class the table of
 * moods that it steps through. A visit starts with walkToDoor() or walkToDesk(), which draw the
 * next cat before giving it a mood, and ends with thankAndLeave().
 */
#include "Classes/lost_and_found/Owners.h"

namespace game::lost_and_found {
namespace {

using enum MoodStep;
using enum Mood::Playback;

const Mood kMoods[] = {
    {straight_idle_animation, {"Idle_EB"}, Looped, 1.33f, straight_idle_animation},
    {idle_happy, {"Happy", "Happy", nullptr}, Looped, 1.66f, happy_looking_right},
    {happy_looking_right, {"Left"}, Once, 1.67f, idle},
    {idle, {"Idle", "Idle_EB"}, Looped, 1.33f, lipsing},
    {lipsing, {"Speaking", "Speaking_EB"}, Looped, 1.33f, looking_around_happy},
    {looking_around_happy, {"Left", "Happy", "Right"}, Looped, 1.66f, middle_idle1},
    {middle_idle1, {"Idle_EB"}, Looped, 4.8f, idle_sad},
    {idle_sad, {"Sad"}, Looped, 1.67f, looking_around_sad},
    {looking_around_sad, {"Sad"}, Looped},
    {true_thing_animation_touch, {"Right"}, Looped, 1.67f, idle},
    {thanking_wink, {"Wink"}, Once},
    {true_thing_animation_move, {"Wink"}, Once},
};

constexpr Vec2 kOutside{1400, 50};
constexpr Vec2 kAtDoor{930 + I5_Width, 0};
constexpr Vec2 kAtDesk{850, 0};
constexpr Vec2 kGone{1300, 20};

}  // namespace

Owners::Owners(Node& layer) : Customers(layer, kMoods, kOutside, 5) {
    for (Skeleton* cat : cats()) cat->setScaleX(-1);
}

void Owners::walkToDoor() {
    walkNextTo(kAtDoor);
    enterAfter(0.2f, straight_idle_animation);
}

void Owners::comeIn() {
    // Cats start at z 5, behind the door at 6, and have to be raised to be seen inside.
    for (Skeleton* cat : cats()) cat->setZ(11);
    runInstead(cat(), moveTo(0.1f, kAtDesk));
    enterAfter(0.6f, idle_happy);
}

void Owners::walkToDesk() {
    walkNextTo(kAtDesk);
    enterAfter(1.3f, idle_happy);
}

void Owners::walkNextTo(Vec2 place) {
    drawNext()->run(sequence(delay(1.0f), eased(ease::backOut, moveTo(1.5f, place))));
}

// It sets off with its find, stops in the doorway for a second wink, and goes.
void Owners::thankAndLeave() {
    markLeaving();
    enter(thanking_wink);
    enterAfter(1.66f, true_thing_animation_move);
}

void Owners::enter(MoodStep step) {
    Customers::enter(step);
    if (step == idle_sad || step == looking_around_sad) audio().play("Character 1_Sad.mp3");
    if (step == thanking_wink || step == true_thing_animation_move) {
        audio().play("Character 1_Wink.mp3");
        // The second step starts at 1.66 s and replaces the first departure, which has then been
        // moving for only 0.26 s. The cat stands for 0.6 s and needs 0.5 s more, so it is gone
        // 2.76 s after the thanks began.
        runInstead(cat(), sequence(delay(step == thanking_wink ? 1.4f : 0.6f), moveTo(0.5f, kGone)));
    }
}

}  // namespace game::lost_and_found

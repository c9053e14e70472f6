/*
 * Walks the cats in and out and steers them through a table of moods, in which a row can name the
 * mood that follows it. walkIn starts the chain at straight_idle_animation, and enter adds what
 * this scene needs as a mood begins: the spoken order, the blue cat's own glance, and the farewell
 * after the wink. A cat counts as served when its wink begins.
 */
#include "Classes/smoothie/Guests.h"

#include <utility>

#include "Classes/toolkit/Cats.h"

namespace game::smoothie {
namespace {

using enum MoodStep;
using enum Mood::Playback;

Mood glances(MoodStep step, const char* toTheRight) {
    return {step, {"left_side_looking_happy", "looking_arround_happy", toTheRight}, Looped, 2.5f, view_complete_idle1};
}

// From straight_idle_animation the rows lead by way of lipsing_animation and middle_idle1 to
// idle_sad, and then go round among the three sad moods until another mood is entered from
// outside. The wink names no successor, because takeLeave decides what comes next.
const Mood kMoods[] = {
    {straight_idle_animation, {"Idle_EB", "Idle_EB_Eb", "Idle_EB"}, Looped, 1.5f, lipsing_animation},
    {lipsing_animation, {"Speaking", "Speaking_EB"}, Looped, 1.5f, idle_looking_left},
    {idle_looking_left, {"Left"}, Once, 3.0f, straight_idle_animation1},
    {straight_idle_animation1, {"Idle_EB"}, Looped, 3.0f, looking_around_happy},
    {looking_around_happy, {"Left", "Left", "Right"}, Looped, 2.5f, middle_idle1},
    {middle_idle1, {"Idle"}, Looped, 4.8f, middle_eyeblink},
    {middle_eyeblink, {"idel_EB"}, Looped, 1.0f, middle_idle2},
    {middle_idle2, {"Idle"}, Looped, 8.4f, idle_sad},
    {idle_sad, {"Sad", "Sad_EB"}, Looped, 1.8f, looking_around_sad},
    {looking_around_sad, {"Sad"}, Looped, 2.8f, idle_sad1},
    {idle_sad1, {"Sad"}, Looped, 5.0f, idle_sad},
    {true_thing_animation_touch, {"Left"}, Looped, 2.0f, middle_idle1},
    {clapping_animation, {"Clapping"}, Once, 1.5f, idle_after_clapping},
    {idle_after_clapping, {"Idle_EB"}, Looped, 1.5f, lipsing_animation},
    {drinking_animation, {"Drinking", "Drinking", nullptr}, Looped, 1.5f, lipsing_animation},
    {true_thing_animation_move, {"Wink"}, Once},
    {view_complete_idle, {"Idle"}, Looped, 4.8f, view_complete_eye_rotate},
    glances(view_complete_eye_rotate, "right_side_looking_happy"),
    glances(blue_cat_eye_rotate, "right_side_looking"),
    {view_complete_idle1, {"idel_EB"}, Looped, 1.0f, view_complete_idle},
};

// The counter hides them from the waist down.
constexpr float kGround = -280;

}  // namespace

Guests::Guests(Node& layer, Voice& voice) : Customers(layer, kMoods, {1400, kGround}, 0), voice_(voice) {}

void Guests::walkIn() {
    drawNext()->stopActions();
    cat()->setScale(1.4f);
    cat()->run(sequence(delay(1.0f), eased(ease::backOut, moveTo(1.5f, {800, kGround}))));
    enterAfter(1.5f, straight_idle_animation);
}

void Guests::walkOff() {
    markLeaving();
    cat()->run(sequence(delay(0.6f), moveTo(0.5f, {1500, kGround})));
}

void Guests::enter(MoodStep step) {
    // Clapping and drinking lead back to this mood too, so sayOrder has to see to it that the
    // order is spoken once per expectOrder.
    if (step == lipsing_animation) sayOrder();
    if (step == idle_after_clapping) cat()->setTimeScale(kCalmTimeScale);
    // currentCat() counts from kBrownCat. Both glances lead to view_complete_idle1, so the swap
    // does not change the chain.
    const bool isBlue = kBrownCat + currentCat() == kBlueCat;
    Customers::enter(step == view_complete_eye_rotate && isBlue ? blue_cat_eye_rotate : step);
    if (step == true_thing_animation_move) takeLeave();
}

void Guests::sayOrder() {
    if (std::exchange(order_line_pending, false)) voice_.say("I WISH TO HAVE A SMOOTHIE.mp3");
}

// The last one stays for the celebration.
void Guests::takeLeave() {
    // Counted before the test: with kCount - 1 served so far, this cat makes it kCount, and stays.
    ++customers_served;
    areAllServed() ? follow(1.5f, view_complete_idle) : walkOff();
}

}  // namespace game::smoothie

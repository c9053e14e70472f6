/*
 * Gives the cats their moods and their ways in and out. walkIn draws the next cat, brings it to
 * the table and starts the chain of moods; walkOff marks it as served and leaving before it sends
 * it away.
 */
#include "Classes/trip/Travellers.h"

namespace game::trip {
namespace {

using enum MoodStep;
using enum Mood::Playback;

// Each row names a step, its animations and the step that follows. From straight_idle_animation
// the chain runs down to idle_sad and then circles through the three sad rows. Both reactions lead
// back to `idle`, which starts the long way down again; idle_after_clapping names no follower.
const Mood kMoods[] = {
    {straight_idle_animation, {"Idle_EB", "Idle_EB_Eb", "Idle_EB"}, Looped, 2.5f, idle_happy},
    {idle_happy, {"Happy", "Happy", nullptr}, Looped, 1.0f, happy_looking_right},
    {happy_looking_right, {"Left"}, Once, 3.0f, idle},
    {idle, {"Idle", "Idle_EB"}, Looped, 1.5f, lipsing},
    {lipsing, {"Speaking", "Speaking_EB"}, Looped, 2.5f, looking_around_happy},
    {looking_around_happy, {"Left", "Bum_Hand_Idle_Eb", "Right"}, Looped, 2.5f, middle_idle1},
    {middle_idle1, {"Idle"}, Looped, 4.8f, middle_eyeblink},
    {middle_eyeblink, {"Idle_EB"}, Looped, 1.0f, middle_idle2},
    {middle_idle2, {"Idle_EB"}, Looped, 8.4f, idle_sad},
    {idle_sad, {"Sad"}, Looped, 1.8f, looking_around_sad},
    {looking_around_sad, {"Sad"}, Looped, 2.8f, idle_sad1},
    {idle_sad1, {"Sad"}, Looped, 3.0f, idle_sad},
    {true_thing_animation_touch, {"Sad"}, Once, 2.0f, idle},
    {happy_pick_reaction, {"idel_happy"}, Once, 2.0f, idle},
    {clapping_animation, {"Clapping"}, Once, 1.5f, idle_after_clapping},
    {idle_after_clapping, {"Idle_EB"}, Looped},
};

// The packing table hides their legs.
constexpr float kGround = -170;

}  // namespace

Travellers::Travellers(Node& layer, SoundChannel& voice)
    : Customers(layer, kMoods, {1400, kGround}, 6), voice_(voice) {}

void Travellers::walkIn() {
    drawNext()->setScale(1.15f);
    runInstead(cat(), sequence(delay(1.0f), eased(ease::backIn, moveTo(1.5f, {655, kGround}))));
    // The mood starts at 0.1 seconds, while the walk is still in its delay of one second.
    enterAfter(0.1f, straight_idle_animation);
}

void Travellers::walkOff() {
    markServed();
    markLeaving();
    runInstead(cat(), eased(ease::backIn, moveTo(2.0f, {1300, kGround})));
}

void Travellers::enter(MoodStep step) {
    Customers::enter(step);
    // Stops the voice one step after clapping_animation, so a line may run on through the
    // clapping.
    if (step == idle_after_clapping) voice_.stop();
}

}  // namespace game::trip

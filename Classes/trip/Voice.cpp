/*
 * Speaks the lines of the packing. The constructor starts a timed chain: the welcome after 0.5
 * seconds, then the request to pack 2.9 seconds later. Praise and the lines for a wrong thing
 * share the spacer `voice_ready`, so one can hold back the other.
 */
#include "Classes/trip/Voice.h"

#include "Classes/toolkit/Search.h"

namespace game::trip {
namespace {

constexpr std::array kPraise = {
    "YES I NEED IT .mp3", "intelligent .mp3",       "great job .mp3",      "so clever .mp3",
    "superb .mp3",        "THAT'S SUPER COOL .mp3", "very well done .mp3", "AWW I FOUND THAT 1 .mp3",
    "GREAT GOING .mp3",   "you are awesome .mp3",   "KEEP IT UP .mp3",     "FANTASTIC .mp3",
    "VERY GOOD .mp3"};
/// The lines after these always play to their end.
constexpr int kInterruptiblePraise = 4;

}  // namespace

Voice::Voice(Node& layer) : ScenePart(layer), voice_ready(layer) {
    after(0.5f, &Voice::time_to_trip);
}

void Voice::time_to_trip() {
    channel_.play("TIME TO GO ON THE TRIP NOW.mp3");
    after(2.9f, &Voice::pack_the_bag);
}

void Voice::pack_the_bag() {
    channel_.play("PACK THE BAG .mp3");
}

void Voice::appreciation_sound() {
    if (!voice_ready.take(kCommentGap)) return;
    const int line = randomBelow(kPraise.size());
    if (line < kInterruptiblePraise) return channel_.play(kPraise[line]);
    channel_.stop();
    audio().play(kPraise[line]);
}

void Voice::wrong_sound() {
    if (voice_ready.take(kCommentGap)) channel_.playOneOf(kWrongThingLines);
}

void Voice::sayGoodbye() {
    layer()->run(soundAfter(0.8f, "BY BY SEE YOU LATER .mp3", 4.0f));
}

}  // namespace game::trip

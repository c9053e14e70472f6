#include "Classes/lunch/Party.h"

#include <utility>

#include "Classes/toolkit/SkeletonHelpers.h"

namespace game::lunch {
namespace {

using enum Request;

struct Appetite {
    /// The cat adds to the bar only up to here, which leaves some of it for those that come later.
    float growsBarUpTo;
    float endsLevelFrom;
    /// What a drawn umbrella becomes, in turn.
    std::array<Request, 3> umbrellaTurns;
    /// Out of ten.
    int swimLineOn;
    int greatTimeLineOn;
};

constexpr std::array<Appetite, kCatCount> kAppetites{{
    {100, 90, {Umbrella, Food, Juice}, 3, 7},
    {100, 98, {Umbrella, SunCream, Cap}, 4, 8},
    {80, 98, {Umbrella, Food, Juice}, 6, 8},
    {50, 98, {Umbrella, Juice, SunCream}, 2, 7},
}};

constexpr float kPercentPerRequest = 5;

Request anyRequest() {
    return static_cast<Request>(randomBelow(kRequestCount) + 1);
}

void sayGreatTime() {
    audio().play("HAVING GREAT TIME .mp3");
}

}  // namespace

Party::Party(Terrace& terrace) : ScenePart(terrace.level), terrace_(terrace) {
    for (int number = 1; number <= kCatCount; ++number) {
        Guest& guest = cats_.emplace_back(*layer(), number, progress_);
        const Request first = anyRequest();
        guest.cat_request = first == Chair ? Juice : first;
    }
    progress_ = ProgressBadge::loose(layer(), {514, 700}, {512, 702}, {514, 700}, 3);
    PrintAllAnimation(cat(3).seated_rig);
    cat(4).walkIn();
}

void Party::regenerate(int number) {
    const Appetite& appetite = kAppetites[number - 1];
    Guest& guest = cat(number);
    audio().play("POP UP.mp3");
    if (progress_.progress_bar->percentage() <= appetite.growsBarUpTo) progress_.advance(kPercentPerRequest);

    guest.hideBubbles();
    guest.cat_request = drawRequest(guest);
    guest.showRequest();

    if (progress_.progress_bar->percentage() >= appetite.endsLevelFrom) finish();
    if (number > 1 && --tallies_[number - 1].entry_countdown == 0) cat(number - 1).after(4.0f, &Guest::walkIn);
    if (guest.cat_request == Swim) mentionSwimming(number);
}

Request Party::drawRequest(const Guest& cat) {
    const Request drawn = anyRequest();
    if (drawn == Umbrella) {
        const auto& turns = kAppetites[cat.number() - 1].umbrellaTurns;
        return turns[tallies_[cat.number() - 1].umbrella_turn++ % turns.size()];
    }
    if (drawn == Chair && !cat.cat_out_of_chair) return Juice;
    if (drawn == Swim && cat.cat_out_of_chair) return Chair;
    return drawn;
}

void Party::mentionSwimming(int number) {
    const Appetite& appetite = kAppetites[number - 1];
    const int drawn = randomBelow(10);
    if (drawn == appetite.swimLineOn) audio().play("TIME TO DO SOME SWIMMING .mp3");
    if (drawn == appetite.greatTimeLineOn) sayGreatTime();
}

void Party::finish() {
    for (Guest& guest : cats_) {
        guest.hideBubbles();
        cancel(&Party::regenerate, guest.number());
    }
    if (!std::exchange(finish_particle_pending, false)) return;

    progress_.progress_bar->setPercentage(100);
    terrace_.level.after(4.0f, &Level::Replace_Level);
    // The confetti silences everything, so the last words follow it on the same list of timers. A small burst that
    // is still waiting there would hold it back.
    ParticleSetup* bursts = terrace_.particle_layer;
    bursts->cancelTimers();
    bursts->ResetParticle(Burst::Phase, kScreenCentre, 0);
    bursts->after(0, sayGreatTime);
}

}  // namespace game::lunch

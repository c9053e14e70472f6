/*
 * Drives the cats through a table of moods, one cat at a time. Entering a step plays its animation
 * and leaves the next step waiting as a tagged action on that cat, so the chain keeps itself
 * going. Picks break into it through react, which lets one through every 2.8 seconds.
 */
#include "Classes/toolkit/Customers.h"

#include <algorithm>

#include "Classes/toolkit/Cats.h"

namespace game {
namespace {

constexpr int kPendingStepTag = 1;
constexpr float kReactionGap = 2.8f;
constexpr int kClaps = 3;

}  // namespace

Customers::Customers(Node& layer, std::span<const Mood> moods, Vec2 start, int z) : ScenePart(layer), moods_(moods) {
    int coat = kBrownCat;
    for (Skeleton*& cat : cats_) {
        cat = addStandingCat(&layer, coat++, start, z);
        cat->loop("Idle_EB");
        cat->setTimeScale(kCalmTimeScale);
    }
}

Skeleton* Customers::drawNext() {
    // Draws again while the cat is marked as served; with all four marked this would never end.
    do {
        current_cat = randomBelow(kCount);
    } while (served_[current_cat]);
    leaving_ = false;
    return cat();
}

void Customers::enter(MoodStep step) {
    const auto mood = std::ranges::find(moods_, step, &Mood::step);
    // A step missing from the table changes nothing, so the current animation and the pending step
    // carry on.
    if (mood == moods_.end()) return;

    cat()->stopActions(kPendingStepTag);
    cat()->clearTracks();
    resetCat(cat());
    const auto& choices = mood->animations;
    if (const char* animation = choices.size() == 1 ? choices.front() : randomOf(choices)) {
        mood->playback == Mood::Looped ? cat()->loop(animation) : cat()->play(animation);
    }
    if (mood->next != MoodStep::none) follow(mood->seconds, mood->next);
    if (step == MoodStep::clapping_animation) keepClapping();
}

void Customers::follow(float seconds, MoodStep step) {
    cat()->stopActions(kPendingStepTag);
    // `enter` is virtual, so a level's override also handles steps that arrive by timer.
    cat()->run(sequence(delay(seconds), call([this, step] { enter(step); })), kPendingStepTag);
}

void Customers::react(MoodStep step, float wait) {
    if (!pick_reaction_ready) return;
    pick_reaction_ready = false;
    after(kReactionGap, &Customers::touch_anim_manage);
    wait > 0 ? after(wait, &Customers::startReaction, step) : startReaction(step);
}

void Customers::startReaction(MoodStep step) {
    // Checked here because the cat may have started to leave during the wait.
    if (!leaving_) enter(step);
}

void Customers::keepClapping() {
    cat()->setTimeScale(1);
    // One clap is already playing, so the loop queues two more to make three.
    for (int clap = 1; clap < kClaps; ++clap) cat()->queue("Clapping");
    soundClaps(layer(), kClaps);
}

}  // namespace game

#pragma once

#include <span>
#include <vector>

#include "Classes/toolkit/Toolkit.h"

namespace game {

/// What a customer can be doing. Each level's table holds the steps that it uses, with its own animations and times.
enum class MoodStep {
    none,
    // Waiting happily.
    straight_idle_animation,
    straight_idle_animation1,
    idle,
    idle_happy,
    idle_looking_left,
    happy_looking_right,
    looking_around_happy,
    lipsing,
    lipsing_animation,
    // Waiting too long.
    middle_idle1,
    middle_eyeblink,
    middle_idle2,
    idle_sad,
    looking_around_sad,
    idle_sad1,
    // Answering the child.
    true_thing_animation_touch,
    happy_pick_reaction,
    clapping_animation,
    idle_after_clapping,
    drinking_animation,
    thanking_wink,
    true_thing_animation_move,
    // Staying for the celebration.
    view_complete_idle,
    view_complete_eye_rotate,
    /// The blue cat has a name of its own for one of its glances.
    blue_cat_eye_rotate,
    view_complete_idle1,
};

/// One step of a mood chain: an animation, and the step that follows it.
struct Mood {
    enum Playback { Looped, Once };

    MoodStep step;
    /// One is drawn if there are several. A null entry leaves the cat standing still.
    std::vector<const char*> animations;
    Playback playback;
    float seconds = 0;
    MoodStep next = MoodStep::none;
};

/// Four cats who are served one at a time. The one on stage is never still: it follows a chain of moods that starts
/// happy and turns sad if the child is slow. A level derives from this with its own table of moods.
///
/// A cat has at most one step pending, among its own actions, so stopping those ends the chain. A step replaces only
/// the pending one: it never cuts a walk short.
class Customers : public ScenePart {
public:
    static constexpr int kCount = 4;
    static constexpr float kCalmTimeScale = 0.6f;

    Skeleton* cat() const { return cats_.at(current_cat); }
    const std::array<Skeleton*, kCount>& cats() const { return cats_; }
    /// From 0, the brown cat, to 3, the blue one.
    int currentCat() const { return current_cat; }

    /// Draws the next customer from those not marked as served, of whom there must be one.
    Skeleton* drawNext();
    void markServed() { served_.at(current_cat) = true; }
    /// It reacts to no more picks.
    void markLeaving() { leaving_ = true; }

    /// Plays a step on the current cat. A level overrides this to give some steps a sound or a walk.
    virtual void enter(MoodStep step);
    void enterAfter(float seconds, MoodStep step) { after(seconds, &Customers::enter, step); }
    /// Answers a pick with a step, at once if `wait` is 0, unless the cat reacted a moment ago.
    void react(MoodStep step, float wait = 0.1f);
    void touch_anim_manage() { pick_reaction_ready = true; }

protected:
    /// The table must outlive the cats.
    Customers(Node& layer, std::span<const Mood> moods, Vec2 start, int z);

    /// Makes `step` the pending one.
    void follow(float seconds, MoodStep step);

private:
    /// Makes the "Clapping" that a step has just begun three claps, with their sounds, at full speed.
    void keepClapping();
    void startReaction(MoodStep step);

    std::span<const Mood> moods_;
    std::array<Skeleton*, kCount> cats_{};
    std::array<bool, kCount> served_{};
    int current_cat = 1;
    bool pick_reaction_ready = true;
    bool leaving_ = false;
};

}  // namespace game

/*
 * Builds actions out of other actions: one after another, side by side, or on a changed clock.
 * Each composite is an action itself and drives its parts through their public methods, so
 * composites nest freely. Their durations are worked out once, when they are made.
 */
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/scene/Timers.h"

namespace engine {
namespace {

// No time reaches infinity, so `playTo` keeps seeking such a chain and does not finish it.
constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Plays `length` steps one after another, going round `steps` as often as that takes.
/// A step's callback may stop the whole chain, hence the look at `isRunning` after each.
class Chain final : public Action {
public:
    Chain(std::vector<ActionPtr> steps, std::uint64_t length, double duration)
        : Action(duration), steps_(std::move(steps)), length_(length) {}

private:
    void onStart() override {
        done_ = 0;
        stepStart_ = 0;
    }

    void onSeek(double time) override {
        // One call may cross several steps. In a sequence of 1 s and 0.5 s, time 1.2 finishes the
        // first, sets `stepStart_` to 1 and seeks the second to 0.2.
        while (isRunning() && done_ < length_) {
            Action& step = startedStep();
            // The last step is left for `finish`, so that an ease can overshoot the end and come back.
            const bool isLast = done_ + 1 == length_;
            if (isLast || time + kTimeTolerance < stepStart_ + step.duration()) return step.seek(time - stepStart_);
            finishStep(step);
            // A lone step without length uses up no time, so the loop would go round endlessly
            // within this call. It plays once per seek instead.
            if (duration() == kEndless && steps_.size() == 1 && step.duration() == 0) return;
        }
    }

    void onFinish() override {
        while (isRunning() && done_ < length_) finishStep(startedStep());
    }

    void onStop() override {
        for (const ActionPtr& step : steps_) step->stop();
    }

    Action& startedStep() {
        // `done_` counts across rounds: with 3 steps, 7 means the step at index 1 in the third
        // round. An empty chain has length 0, so the callers' loops end before this division by
        // zero.
        Action& step = *steps_[done_ % steps_.size()];
        // Started only when its turn comes, so it sees the node as the step before left it. In
        // later rounds it starts afresh.
        if (!step.isRunning()) step.start(target());
        return step;
    }

    void finishStep(Action& step) {
        step.finish();
        // Adds the step's own duration, not the time of the frame, so lateness does not build up
        // over the rounds.
        stepStart_ += step.duration();
        ++done_;
    }

    std::vector<ActionPtr> steps_;
    std::uint64_t length_;
    std::uint64_t done_ = 0;
    double stepStart_ = 0;
};

class Spawn final : public Action {
public:
    Spawn(std::vector<ActionPtr> steps, double duration) : Action(duration), steps_(std::move(steps)) {}

private:
    void onStart() override {
        for (const ActionPtr& step : steps_) step->start(target());
    }

    void onSeek(double time) override {
        // A shorter step ends at its own time, while the longest are only sought, so that an ease
        // can carry them past the end and back. `onFinish` then lands them.
        for (const ActionPtr& step : steps_) step->duration() < duration() ? step->playTo(time) : step->seek(time);
    }

    void onFinish() override {
        for (const ActionPtr& step : steps_) step->finish();
    }

    void onStop() override {
        for (const ActionPtr& step : steps_) step->stop();
    }

    std::vector<ActionPtr> steps_;
};

/// Plays another action on a different clock.
class Retimed final : public Action {
public:
    Retimed(ActionPtr inner, double duration, std::function<double(double)> innerTime)
        : Action(duration), inner_(std::move(inner)), innerTime_(std::move(innerTime)) {}

private:
    void onStart() override { inner_->start(target()); }
    void onSeek(double time) override { inner_->seek(innerTime_(time)); }
    void onFinish() override { inner_->finish(); }
    void onStop() override { inner_->stop(); }

    ActionPtr inner_;
    std::function<double(double)> innerTime_;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    double duration = 0;
    for (const ActionPtr& step : steps) duration += step->duration();
    const std::size_t length = steps.size();
    return std::make_unique<Chain>(std::move(steps), length, duration);
}

ActionPtr spawn(std::vector<ActionPtr> steps) {
    double duration = 0;
    for (const ActionPtr& step : steps) duration = std::max(duration, step->duration());
    return std::make_unique<Spawn>(std::move(steps), duration);
}

ActionPtr repeat(std::uint32_t times, ActionPtr action) {
    const double duration = action->duration() * times;
    return std::make_unique<Chain>(listOf(std::move(action)), times, duration);
}

ActionPtr forever(ActionPtr action) {
    return std::make_unique<Chain>(listOf(std::move(action)), std::numeric_limits<std::uint64_t>::max(), kEndless);
}

ActionPtr speed(float factor, ActionPtr action) {
    // Read before the action is moved away. At factor 2, a 1 s action lasts 0.5 s, and time 0.25
    // shows it at 0.5.
    const double duration = action->duration() / factor;
    return std::make_unique<Retimed>(std::move(action), duration, [factor](double time) { return time * factor; });
}

ActionPtr eased(Easing easing, ActionPtr action) {
    const double duration = action->duration();
    // Without a length there is nothing to ease, and the share below would divide by zero.
    if (duration == 0) return action;
    return std::make_unique<Retimed>(std::move(action), duration, [easing = std::move(easing), duration](double time) {
        // Only the share going in is clamped. An easing that returns 1.1 seeks a 2 s action to
        // 2.2.
        return duration * easing(static_cast<float>(std::clamp(time / duration, 0.0, 1.0)));
    });
}

}  // namespace engine

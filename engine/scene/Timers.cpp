/*
 * Counts a node's timers down and calls those that are due, at most once per `advance`. Finished
 * timers stay in the list until `arm`, so a callback may add or cancel timers while the loop runs.
 */
#include "engine/scene/Timers.h"

#include <algorithm>

namespace engine {

void TimerList::add(std::string key, double interval, bool repeats, std::function<void()> callback) {
    if (!isWaiting(key)) timers_.push_back({std::move(key), interval, interval, repeats, std::move(callback)});
}

// A cancelled timer is only marked, since it may be the one whose callback is running.
void TimerList::cancel(const std::string& key) {
    for (Timer& timer : timers_) timer.over |= timer.key == key;
}

void TimerList::cancelAll() {
    for (Timer& timer : timers_) timer.over = true;
}

bool TimerList::isWaiting(const std::string& key) const {
    return std::ranges::any_of(timers_, [&](const Timer& timer) { return !timer.over && timer.key == key; });
}

void TimerList::arm() {
    timers_.remove_if([](const Timer& timer) { return timer.over; });
    for (Timer& timer : timers_) timer.armed = true;
}

void TimerList::advance(double seconds) {
    for (Timer& timer : timers_) {
        if (!timer.armed || timer.over) continue;
        timer.remaining -= seconds;
        if (timer.remaining > kTimeTolerance) continue;
        // Carries the overshoot over: at interval 1, a remainder of -0.25 becomes 0.75. A lag of
        // more than an interval is dropped.
        timer.remaining = std::max(0.0, timer.remaining + timer.interval);
        // Set before the call, so that the callback can schedule the same key again.
        timer.over = !timer.repeats;
        timer.callback();
    }
}

}  // namespace engine

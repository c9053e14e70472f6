/*
 * Carries actions through their life, singly and as the list of one node. In the list, `arm` drops
 * what has stopped and marks the rest, and `advance` plays only what is marked, so an action
 * started by another's step waits for the next `arm`.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/scene/Timers.h"

namespace engine {

void Action::start(Node& target) {
    target_ = &target;
    running_ = true;
    onStart();
}

void Action::seek(double time) {
    if (running_) onSeek(time);
}

void Action::finish() {
    if (running_) onFinish();
    stop();
}

void Action::stop() {
    if (!running_) return;
    // Cleared before the hook, so that a `stop` called from within it returns at once.
    running_ = false;
    onStop();
}

void Action::playTo(double time) {
    // The tolerance lets a time that rounding left just short of the end finish now, not a frame
    // later.
    time + kTimeTolerance >= duration_ ? finish() : seek(time);
}

Action* ActionList::start(ActionPtr action, Node& target, int tag) {
    Action* started = action.get();
    // Listed before it starts, and in a std::list, so adding entries during `advance` leaves the
    // loop valid.
    entries_.push_back({std::move(action), tag});
    started->start(target);
    return started;
}

// A stopped action stays in the list until the next frame, since one of its own steps may be what stopped it.
void ActionList::stopAll() {
    for (Entry& entry : entries_) entry.action->stop();
}

void ActionList::stop(int tag) {
    while (Action* action = find(tag)) action->stop();
}

Action* ActionList::find(int tag) const {
    for (const Entry& entry : entries_) {
        if (entry.tag == tag && entry.action->isRunning()) return entry.action.get();
    }
    return nullptr;
}

int ActionList::count() const {
    return std::ranges::count_if(entries_, [](const Entry& entry) { return entry.action->isRunning(); });
}

void ActionList::arm() {
    entries_.remove_if([](const Entry& entry) { return !entry.action->isRunning(); });
    for (Entry& entry : entries_) entry.armed = true;
}

void ActionList::advance(double seconds) {
    for (Entry& entry : entries_) {
        if (entry.armed) entry.action->playTo(entry.elapsed += seconds);
    }
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/base/Geometry.h"

// The vocabulary of animation: `node->run(sequence(delay(1), moveTo(0.5f, {100, 200}), call([this] { arrived(); })))`.
// Durations come first and are in seconds.
namespace engine {

ActionPtr moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node.
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, Vec2 scale);
/// The short way round, unless the angle is a whole turn or more away: that is turned in full.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr skewTo(float seconds, Vec2 degrees);
ActionPtr fadeTo(float seconds, int opacity);
/// These two sweep the whole range, whatever the opacity was.
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
/// For a progress timer.
ActionPtr progressTo(float seconds, float percentage);
/// For a sprite: shows the first picture at once and keeps the last.
ActionPtr frames(const std::vector<std::string>& files, float secondsEach);

ActionPtr delay(float seconds);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 position);
ActionPtr call(std::function<void()> callback);

ActionPtr sequence(std::vector<ActionPtr> steps);
/// Side by side, for as long as the longest.
ActionPtr spawn(std::vector<ActionPtr> steps);
ActionPtr repeat(std::uint32_t times, ActionPtr action);
ActionPtr forever(ActionPtr action);
ActionPtr speed(float factor, ActionPtr action);
ActionPtr eased(Easing easing, ActionPtr action);

template <class... Steps>
std::vector<ActionPtr> listOf(Steps... steps) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <class... Steps>
ActionPtr sequence(ActionPtr first, Steps... others) {
    return sequence(listOf(std::move(first), std::move(others)...));
}

template <class... Steps>
ActionPtr spawn(ActionPtr first, Steps... others) {
    return spawn(listOf(std::move(first), std::move(others)...));
}

/// A sequence, repeated without end.
template <class... Steps>
ActionPtr forever(ActionPtr first, ActionPtr second, Steps... others) {
    return forever(sequence(std::move(first), std::move(second), std::move(others)...));
}

}  // namespace engine

/*
 * Keeps a record of each finger that is down and passes its events on to touch takers and layers.
 * A finger is offered to the takers once, when it comes down; those that accept follow it to its
 * end, and one that swallows it hides it from the layers. Handlers may change the scene tree, so
 * delivery works on copied lists and checks each receiver again just before its turn. Fingers are
 * tracked even while delivery is closed, which keeps later moves and releases matched to them.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// A copy, since handlers change the tree.
template <class Kind>
std::vector<std::shared_ptr<Kind>> topmostFirst(Node& root) {
    std::vector<std::shared_ptr<Kind>> found;
    root.walk([&](Node& node) {
        // The pointer is to the Kind but shares ownership of the node, so a node that a handler
        // removes stays alive until the list is gone.
        if (auto* match = dynamic_cast<Kind*>(&node)) found.emplace_back(node.shared_from_this(), match);
    });
    std::ranges::reverse(found);
    return found;
}

bool isWithin(const Node* node, const Node* root) {
    // Climbs through the parents, so a node cut off from the scene runs out of them and gives
    // false.
    return node && (node == root || isWithin(node->parent(), root));
}

/// The layers that are switched on both when an event comes and when their turn does.
template <class Deliver>
void forListeningLayers(Director& director, bool (Layer::*isListening)() const, Deliver deliver) {
    // The running scene is dereferenced, so callers must have checked isOpen first.
    auto layers = topmostFirst<Layer>(*director.runningScene());
    std::erase_if(layers, [&](const auto& layer) { return !(*layer.*isListening)(); });
    for (const auto& layer : layers) {
        if (director.isChangingScene()) return;
        // An earlier layer's handler may have switched this one off or taken it out of the scene.
        if ((*layer.*isListening)() && isWithin(layer.get(), director.runningScene())) deliver(*layer);
    }
}

}  // namespace

bool Input::isOpen() const {
    return director_.runningScene() && !director_.isChangingScene() && !director_.isPaused();
}

void Input::down(int finger, Vec2 point) {
    if (fingers_.contains(finger)) return;
    // This has to come before the new entry is inserted, whose touch would count as first by
    // default. If finger 1 was first and lifts while finger 2 stays down, a third finger becomes
    // first.
    const bool isFirst = std::ranges::none_of(fingers_, [](const auto& held) { return held.second.touch.isFirst; });
    Finger& pressed = fingers_[finger];
    pressed.touch = {finger, point, point, isFirst};
    if (isOpen()) offerToTakers(pressed);
    if (!pressed.swallowed) tellLayers(TouchPhase::Began, {&pressed.touch, 1});
}

void Input::move(const std::vector<Motion>& motions) {
    // All fingers are brought up to date, not just those that moved, so one that rests has equal
    // previous and current points in the event.
    for (auto& [id, finger] : fingers_) finger.touch.previous = finger.touch.point;
    bool reachesLayers = false;
    for (const Motion& motion : motions) {
        const auto found = fingers_.find(motion.finger);
        if (found == fingers_.end()) continue;
        found->second.touch.point = motion.point;
        reachesLayers |= !found->second.swallowed;
        // Takers hear of each moved finger separately, while layers get one event below with all
        // the fingers that are not swallowed.
        if (isOpen()) tellTakers(TouchPhase::Moved, found->second);
    }
    if (!reachesLayers) return;

    std::vector<Touch> touches;
    for (const auto& [id, finger] : fingers_) {
        if (!finger.swallowed) touches.push_back(finger.touch);
    }
    tellLayers(TouchPhase::Moved, touches);
}

void Input::up(int finger, Vec2 point) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    found->second.touch.previous = found->second.touch.point;
    found->second.touch.point = point;
    // A menu that cannot be given the release must still let go of its item.
    lift(finger, isOpen() ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Input::cancel(int finger) {
    lift(finger, TouchPhase::Cancelled);
}

void Input::back() {
    if (isOpen()) forListeningLayers(director_, &Layer::isKeypadEnabled, [](Layer& layer) { layer.backKey(); });
}

void Input::lift(int finger, TouchPhase phase) {
    // The finger leaves the map before anyone is told, so a handler that calls back into Input
    // finds it gone. The extracted entry keeps its data alive meanwhile.
    const auto entry = fingers_.extract(finger);
    if (!entry) return;
    const Finger& lifted = entry.mapped();
    // Takers are told even when delivery is closed, whereas tellLayers then does nothing.
    tellTakers(phase, lifted);
    if (!lifted.swallowed) tellLayers(phase, {&lifted.touch, 1});
}

void Input::offerToTakers(Finger& finger) {
    auto takers = topmostFirst<TouchTaker>(*director_.runningScene());
    // The sort is stable, so takers of equal priority stay topmost first.
    std::ranges::stable_sort(takers, {}, [](const auto& taker) { return taker->touchPriority(); });
    for (const auto& taker : takers) {
        if (!taker->takeTouch(finger.touch)) continue;
        finger.takers.push_back(taker);
        // A taker that does not swallow lets the offer go on, so a finger can have several takers,
        // of which only the last can have swallowed it.
        finger.swallowed = taker->swallowsTouches();
        if (finger.swallowed) return;
    }
}

void Input::tellTakers(TouchPhase phase, const Finger& finger) {
    for (const auto& handle : finger.takers) {
        const auto taker = handle.lock();
        if (!taker) continue;
        // A menu that was covered or removed under the finger must not fire.
        const bool isLive = isWithin(dynamic_cast<Node*>(taker.get()), director_.runningScene());
        // A taker outside the running scene gets no moves, and its touch ends as cancelled
        // whatever the real phase was.
        if (isLive || phase != TouchPhase::Moved)
            taker->followTouch(isLive ? phase : TouchPhase::Cancelled, finger.touch);
    }
}

void Input::tellLayers(TouchPhase phase, Touches touches) {
    if (!isOpen()) return;
    forListeningLayers(director_, &Layer::isTouchEnabled, [&](Layer& layer) { layer.onTouches(phase, touches); });
}

}  // namespace engine

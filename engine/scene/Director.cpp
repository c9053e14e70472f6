/*
 * Keeps a stack of scenes, runs the top one and advances its nodes. Requests, pops and the end of
 * a transition are only noted when asked for; update carries them out before or after it goes
 * through the nodes. A transition takes the incoming scene's place on the stack and holds both
 * scenes until it is finished, when the incoming one replaces it.
 */
#include "engine/scene/Director.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "engine/Services.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Transition.h"

namespace engine {

bool Director::request(Change change, const SceneFactory& factory) {
    if (isChangingScene()) return false;
    pending_ = change;
    next_ = factory();
    if (!next_) {
        pending_ = Change::None;
        return false;
    }
    // A scene that is pushed over stays on the stack, so the hook gets none as leaving.
    if (changeHook_) changeHook_(change == Change::Replace ? runningScene() : nullptr, *next_);
    return true;
}

bool Director::pop() {
    if (isChangingScene() || stack_.size() < 2) return false;
    pending_ = Change::Pop;
    return true;
}

void Director::finishTransition() {
    if (!transition_ || pending_ != Change::None) return;
    pending_ = Change::FinishTransition;
    if (changeHook_) changeHook_(transition_, *transition_->incoming_);
}

void Director::update(double seconds) {
    if (paused_) return;
    applyPendingChange();

    // Gathered afresh, so a node added during the loops below has its first turn in the next
    // update.
    busy_.clear();
    if (transition_) {
        if (transition_->outgoing_) collectBusyNodes(*transition_->outgoing_);
        collectBusyNodes(*transition_->incoming_);
    }
    if (Scene* scene = runningScene()) collectBusyNodes(*scene);

    // Each stage goes through all the nodes before the next begins, so timers and steps find every
    // action already advanced.
    for (Node* node : busy_) node->actions_.advance(seconds);
    for (Node* node : busy_) node->timers_.advance(seconds);
    for (Node* node : busy_) {
        if (node->steps_) node->step(static_cast<float>(seconds));
    }

    // Not before the loops are over, since busy_ holds bare pointers.
    removed_.clear();
    applyPendingChange();
}

// Parents come before their children, so a skeleton is posed before the sprites that ride on it.
void Director::collectBusyNodes(Node& node) {
    if (node.steps_ || !node.actions_.empty() || !node.timers_.empty()) {
        node.actions_.arm();
        node.timers_.arm();
        busy_.push_back(&node);
    }
    for (const auto& child : node.children_) collectBusyNodes(*child);
}

void Director::draw(Renderer& renderer) {
    if (Scene* scene = runningScene()) scene->render(renderer, {});
}

void Director::applyPendingChange() {
    // Reset first, so that a change noted while this one is carried out is kept for the next call.
    switch (std::exchange(pending_, Change::None)) {
        case Change::None: return;
        case Change::Replace: enterNext(true); break;
        case Change::Push: enterNext(false); break;
        case Change::FinishTransition: leaveTransition(); break;
        case Change::Pop:
            discard(std::move(stack_.back()));
            stack_.pop_back();
            break;
    }
    if (transition_) return;
    // After the old scene was let go, because a picture counts as unused when the cache is its
    // last owner.
    textures().dropUnused();
#ifdef __GLIBC__
    // Hands back the free pages that the scene just gone leaves in the middle of the heap, which the allocator would
    // keep: about 3 MiB at each level screen over a tour.
    malloc_trim(0);
#endif
    if (arrivalHook_) arrivalHook_(*runningScene());
}

void Director::enterNext(bool replacing) {
    ScenePtr previous = stack_.empty() ? nullptr : stack_.back();
    if (replacing && previous) stack_.pop_back();
    stack_.push_back(std::move(next_));

    transition_ = dynamic_cast<Transition*>(runningScene());
    if (transition_) {
        // Keeps a replaced scene alive, though it has left the stack, until leaveTransition.
        transition_->outgoing_ = std::move(previous);
        transition_->onEnter();
    } else if (replacing) {
        discard(std::move(previous));
    }
}

void Director::leaveTransition() {
    // The reference stays good because the stack owns the transition until the last line here.
    Transition& transition = *std::exchange(transition_, nullptr);
    transition.onExit();
    transition.incoming_->setVisible(true);
    if (ScenePtr outgoing = std::move(transition.outgoing_)) {
        outgoing->setVisible(true);
        // After a push the outgoing scene is still on the stack and will be returned to; after a
        // replacement it is done with.
        const bool isOnlyCovered = std::ranges::find(stack_, outgoing) != stack_.end();
        if (!isOnlyCovered) discard(std::move(outgoing));
    }
    discard(std::exchange(stack_.back(), transition.incoming_));
}

// Taken by value, so that a caller that moves its pointer in leaves no owner behind. The scene is
// retired while still whole, and nodes removed from it go before it does.
void Director::discard(ScenePtr scene) {
    if (scene) scene->retire();
    removed_.clear();
    scene.reset();
}

void Director::clear() {
    pending_ = Change::None;
    // A bare pointer to a scene that the stack owns, so it is cleared first.
    transition_ = nullptr;
    next_.reset();
    removed_.clear();
    stack_.clear();
}

}  // namespace engine

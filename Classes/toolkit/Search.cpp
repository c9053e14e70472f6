/*
 * Handles the drag of one numbered thing at a time, and the bubble that shows which one is wished
 * for. A successful pick stores the number that carry and sendHome then act on; it stays stored
 * while the thing glides home, until handOver or setZorder clears it. The hand functions are
 * separate and work on the sprite they are given.
 */
#include "Classes/toolkit/Search.h"

namespace game {

Sprite* Things::add(Node* parent, const std::string& pattern, Vec2 home, int z) {
    // The number comes from the order of adding and also chooses the picture, so things must be
    // added in the order of their pictures.
    const int number = static_cast<int>(things_.size()) + 1;
    things_.push_back({addSprite(parent, numbered(pattern, number), home, z), home, z});
    return at(number);
}

int Things::pick(Vec2 point, int wanted, const char* wantedSound) {
    int picked = 0;
    if (wanted && at(wanted)->holds(point)) {
        audio().play(wantedSound);
        picked = wanted;
    } else {
        // The loop goes on after a hit, and a later number replaces an earlier one: with 2 and 5
        // under the finger, 5 is picked.
        for (int number = 1; number <= std::ssize(things_); ++number) {
            if (!at(number)->holds(point)) continue;
            TapButtonSound();
            picked = number;
        }
    }
    // A miss leaves dragged_object as it was, so a caller learns about this touch from the answer,
    // not from dragged().
    if (!picked) return 0;

    // A cancelled touch leaves its thing in the air, where it would end up hidden behind the furniture.
    if (dragged_object && dragged_object != picked) sendHome();
    // Stored only after sendHome, which needs the previous number.
    return dragged_object = picked;
}

Sprite* Things::carry(Vec2 finger) const {
    // Something must be dragged: for 0 the index wraps round and the vector's at() throws.
    Sprite* thing = at(dragged_object);
    thing->setPosition(finger + Vec2{0, 70});
    thing->setZ(20);
    return thing;
}

void Things::sendHome() const {
    const Thing& thing = things_.at(dragged_object - 1);
    runInstead(thing.sprite, moveTo(glideSeconds_, thing.home));
}

void Things::setZorder() {
    dragged_object = 0;
    for (const Thing& thing : things_) thing.sprite->setZ(thing.z);
}

WishBubble::WishBubble(Node* parent, const std::string& file, Vec2 position, const std::string& thingPattern,
                       int things)
    : bubble_(addSprite(parent, file, position, 1)) {
    bubble_->setFlippedX(true);
    bubble_->setOpacity(0);
    for (const std::string& picture : numbered(thingPattern, 1, things)) {
        // The copies wait far off the screen. Nothing in this class moves them, so whoever shows a
        // wish places its copy through copyOf.
        bubble_copies.push_back(addSprite(parent, picture, {10000, 721}, 2));
        bubble_copies.back()->setOpacity(0);
    }
}

void WishBubble::run(int wish, const std::function<ActionPtr()>& action) const {
    // The function is called once per sprite, so that each runs an action of its own. A wish of 0
    // throws in copyOf before either sprite has changed.
    for (Sprite* sprite : {bubble_, copyOf(wish)}) sprite->run(action());
}

void WishBubble::stopActions(int wish) const {
    for (Sprite* sprite : {bubble_, copyOf(wish)}) sprite->stopActions();
}

void WishBubble::hide(int wish) const {
    // Stopped first, or a fade still running could raise the opacity again.
    stopActions(wish);
    for (Sprite* sprite : {bubble_, copyOf(wish)}) sprite->setOpacity(0);
}

Sprite* addDragHand(Node* parent) {
    Sprite* hand = addSprite(parent, "Tovrane Hand.png", {594, 405}, 100);
    hand->setScale(0.4f);
    hand->setOpacity(0);
    return hand;
}

void showDrag(Sprite* hand, Vec2 from, Vec2 to) {
    // Each round jumps back to the start before it moves. The hand's opacity is not touched, so
    // the caller has to raise it from the 0 that addDragHand sets.
    runInstead(hand, forever(place(from), moveTo(1.2f, to)));
}

void dismissHand(Sprite* hand) {
    hand->setVisible(false);
    hand->stopActions();
    park(hand);
}

}  // namespace game

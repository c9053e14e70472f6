/*
 * Keeps the bags waiting off stage and takes each through the same turn: bringNext, open, swallow
 * for each thing, zipAndSendOff. `number_` selects the current bag and flap, so bringNext must
 * come first: at 0 the index wraps round and `at` throws.
 */
#include "Classes/trip/Bags.h"

namespace game::trip {
namespace {

enum Opacity { kWaiting = 0, kGone = 253, kOnStage = 254, kNextToCome = 255 };

constexpr Vec2 kOnTable{557 + I5_Width, 262};
constexpr int kBagZ = 7;

}  // namespace

Bags::Bags(Node* layer) : drop_target(addHiddenSprite(layer, "trip_shalf.png", {602, 284}, 15)) {
    for (int index = 0; index < kCount; ++index) {
        bags[index] = addSprite(layer, numbered("trip_bag%d.png", index + 1), {10000, -721}, kBagZ);
        bags[index]->setOpacity(index == 0 ? kNextToCome : kWaiting);
        bag_flaps[index] = addClearSprite(layer, numbered("bag_up%d.png", index + 1), kOnTable, kBagZ + 1);
    }
}

void Bags::bringNext() {
    ++number_;
    bag()->run(moveTo(2.5f, kOnTable));
    bag()->setOpacity(kOnStage);
}

void Bags::open() {
    audio().play("Zip open.mp3");
    bag()->setPicture(numbered("trip_bag%dOpen.png", number_));
    flap()->run(sequence(delay(0.3f), fadeTo(0, 255)));
}

void Bags::swallow(Sprite* thing, float scale) const {
    constexpr float kDropX = 577 + I5_Width;
    thing->setPosition({kDropX, 350});
    thing->setScale(scale);
    // The thing takes the bag's depth, 7, before it falls, so the flap at 8 covers it. At the end
    // it is scaled to nothing, not removed.
    thing->run(sequence(ZorderChange::create(kBagZ), moveTo(0.5f, {kDropX, 250}), delay(0.1f), scaleTo(0, 0)));
}

void Bags::zipAndSendOff() {
    EntryEffects::EntryAction(bag(), 2.0f, ExitToRight);
    flap()->setOpacity(0);
    bag()->setOpacity(kGone);
    // `number_` counts from 1, so as an index it already means the next bag: during bag 2, `at(2)`
    // is the third. After the last, `at(4)` would throw.
    if (!isLast()) bags.at(number_)->setOpacity(kNextToCome);
    audio().play("Zip close.mp3");
    bag()->setPicture(numbered("trip_bag%d.png", number_));
}

}  // namespace game::trip

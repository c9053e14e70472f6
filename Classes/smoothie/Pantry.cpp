/*
 * Lays out the fruit and the bottles, and moves whichever one is in the hand. The hand is two
 * numbers, dragged_fruit and dragged_bottle, where 0 means empty; letting go, dropping and tipping
 * each clear the number first and then animate the sprite. Numbers start from 1, so sprites and
 * homes are found at number - 1. Delayed calls put positions and depths right afterwards, and pass
 * over whatever has been picked up in the meantime.
 */
#include "Classes/smoothie/Pantry.h"

#include <algorithm>
#include <span>
#include <utility>

namespace game::smoothie {
namespace {

struct FruitHome {
    Vec2 point;
    int z;
};

// In the order of the fruits' numbers. Neighbours overlap, and z settles which of them lies in
// front.
constexpr std::array<FruitHome, kFruitCount> kFruitHomes = {{
    {{84 - I5_Width, 397}, 3},
    {{139 - I5_Width, 386}, 4},
    {{203 - I5_Width, 414}, 3},
    {{78 - I5_Width, 505}, 4},
    {{129 - I5_Width, 499}, 3},
    {{131 - I5_Width, 519}, 2},
    {{100 - I5_Width, 614}, 3},
    {{140 - I5_Width, 600}, 4},
}};

struct BottleHome {
    Vec2 point;
    float entersAfter;
    float whooshAfter;
};

// Bottle 3 comes in first, at 0.1 seconds, and bottle 1 last, at 1.1.
constexpr std::array<BottleHome, kBottleCount> kBottleHomes = {{
    {{168, 204}, 1.1f, 1.5f},
    {{270, 203}, 0.7f, 1.0f},
    {{370, 206}, 0.1f, 0.2f},
}};

constexpr Vec2 kRack{125 - I5_Width, 537};
constexpr int kBottleZ = 4;

int numberAt(std::span<Sprite* const> things, Vec2 point) {
    const auto found = std::ranges::find_if(things, [point](Sprite* thing) { return thing->holds(point); });
    // The third sprite is at index 2 and gives 3, which leaves 0 free to mean that nothing was
    // hit.
    return found == things.end() ? 0 : static_cast<int>(found - things.begin()) + 1;
}

}  // namespace

Pantry::Pantry(Node& layer) : ScenePart(layer) {
    addSprite(&layer, "Smoothy_Fruit_baull.png", kRack);
    addSprite(&layer, "smoothi_shalf.png", kRack, 5);
    for (int number = 1; const auto& [point, z] : kFruitHomes) {
        // The rack never runs out: each fruit lies on a copy of itself.
        addSprite(&layer, fruitPicture(number), point, z);
        fruits_[number - 1] = addSprite(&layer, fruitPicture(number), point, z);
        ++number;
    }
    addSprite(&layer, "SmoothyBG_Cover.png", kScreenCentre, 3);
    for (int number = 1; const BottleHome& home : kBottleHomes) {
        bottles_[number - 1] = addSprite(&layer, bottlePicture(number), home.point, kBottleZ);
        // The number moves on here, after the sprite has been stored under it.
        EntryEffects::EntryAction(bottle(number++), 0.5f, home.entersAfter, EnterFromLeft);
        layer.run(soundAfter(home.whooshAfter, "entry effect.mp3", 1.0f));
    }
}

int Pantry::fruitAt(Vec2 point) const {
    return numberAt(fruits_, point);
}

int Pantry::bottleAt(Vec2 point) const {
    return numberAt(bottles_, point);
}

void Pantry::pickFruit(int number) {
    takeUp(fruit(number));
    // Set after takeUp, which empties the hand and would clear it again.
    dragged_fruit = number;
}

void Pantry::pickBottle(int number) {
    takeUp(bottle(number));
    dragged_bottle = number;
}

void Pantry::takeUp(Sprite* thing) {
    TapButtonSound();
    // A cancelled touch leaves something in the hand.
    sendFruitHome();
    sendBottleHome();
    // It may be on its way home, or lying unseen in the jug.
    thing->stopActions();
    thing->setOpacity(255);
}

Sprite* Pantry::carry(Vec2 finger) {
    // Something must be in the hand. With both numbers 0 this would ask for bottle 0, and at()
    // would throw.
    Sprite* thing = dragged_fruit ? fruit(dragged_fruit) : bottle(dragged_bottle);
    if (dragged_bottle) {
        // The tilt and the other picture last until putBack undoes them.
        thing->setRotation(20);
        thing->setPicture(numbered("smoothi_juicnused%d.png", dragged_bottle));
    }
    thing->setPosition(finger + kCarryOffset);
    thing->setZ(kCarriedZ);
    return thing;
}

void Pantry::sendFruitHome() {
    const int number = std::exchange(dragged_fruit, 0);
    if (!number) return;
    fruit(number)->setScale(1);
    fruit(number)->run(spawn(rotateTo(0.5f, 720), moveTo(0.5f, kFruitHomes[number - 1].point)));
    // The fruit keeps its carried z for the half second of its flight, so that it passes in front
    // of the rack.
    after(0.5f, &Pantry::set_zorder);
}

void Pantry::sendBottleHome() {
    if (!dragged_bottle) return;
    putBack(std::exchange(dragged_bottle, 0));
    after(0.7f, &Pantry::set_zorder);
}

void Pantry::putBack(int bottleNumber) {
    Sprite* thing = bottle(bottleNumber);
    thing->stopActions();
    thing->setRotation(0);
    thing->setPicture(bottlePicture(bottleNumber));
    thing->run(moveTo(0.5f, kBottleHomes[bottleNumber - 1].point));
}

void Pantry::dropFruitInJug() {
    // With the hand empty, lifting the finger no longer sends this fruit home in the middle of its
    // fall.
    const int number = std::exchange(dragged_fruit, 0);
    Sprite* thing = fruit(number);
    if (number == kWatermelon) thing->setScale(0.7f);
    audio().play("fruit put in jar.mp3");
    thing->setPosition({533, 357});
    thing->setOpacity(170);
    // The fruit reaches the bottom at 1.0 seconds, vanishes, and shows again at 2.0. If no other
    // fruit follows, it is called home at 1.0 and arrives at 1.5, so the trip back is not seen.
    thing->run(sequence(rotateTo(0.5f, 720), moveTo(0.5f, {541, 230}), fadeTo(0, 0), delay(1.0f), fadeTo(0, 255)));
    // Counted from the latest fruit, which would otherwise be called home while it is falling, and land in the jug.
    restart(1.0f, &Pantry::first_fruit_complete_set_position);
}

void Pantry::tipBottleOverJug() {
    // Once the number is cleared, sendBottleHome passes this bottle by, and it hangs over the jug
    // until putBottlesBack.
    const int number = std::exchange(dragged_bottle, 0);
    Sprite* thing = bottle(number);
    thing->run(rotateTo(0.5f, 90));
    thing->setPosition({459, number == kWater ? 400 : 430});
    if (number == kWater) thing->setPicture("Smoothy_bottleEmpty.png");
}

void Pantry::putBottlesBack() {
    // Which bottle was tipped is not remembered, so all of them are sent; for one that stands at
    // home the move changes nothing.
    for (int number = 1; number <= kBottleCount; ++number) putBack(number);
    after(0.5f, &Pantry::set_zorder);
}

void Pantry::first_fruit_complete_set_position() {
    for (int number = 1; number <= kFruitCount; ++number) {
        // The child may have taken another fruit since the drop, and this move would pull it away
        // from the finger.
        if (number == dragged_fruit) continue;
        fruit(number)->run(moveTo(0.5f, kFruitHomes[number - 1].point));
        fruit(number)->setScale(1);
    }
    after(0, &Pantry::set_zorder);
}

void Pantry::set_zorder() {
    for (int number = 1; number <= kFruitCount; ++number) {
        // A fruit let go half a second ago can bring this call while the next one is being
        // carried, which has to stay in front.
        if (number != dragged_fruit) fruit(number)->setZ(kFruitHomes[number - 1].z);
    }
    for (int number = 1; number <= kBottleCount; ++number) {
        if (number != dragged_bottle) bottle(number)->setZ(kBottleZ);
    }
}

}  // namespace game::smoothie

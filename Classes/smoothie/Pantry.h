#pragma once

#include "Classes/smoothie/Ingredients.h"

namespace game::smoothie {

/// The rack of fruit and the bottles on the counter. One of them at a time is in the child's hand.
class Pantry final : public ScenePart {
public:
    explicit Pantry(Node& layer);

    Sprite* fruit(int number) const { return fruits_.at(number - 1); }
    Sprite* bottle(int number) const { return bottles_.at(number - 1); }
    /// The first whose box holds the point, or 0.
    int fruitAt(Vec2 point) const;
    int bottleAt(Vec2 point) const;

    int draggedFruit() const { return dragged_fruit; }
    int draggedBottle() const { return dragged_bottle; }
    bool isDragging() const { return dragged_fruit || dragged_bottle; }

    void pickFruit(int number);
    void pickBottle(int number);
    /// Returns what is in the hand.
    Sprite* carry(Vec2 finger);
    void sendFruitHome();
    void sendBottleHome();

    /// The fruit in the hand falls into the jug, and is back on the rack a little later.
    void dropFruitInJug();
    /// The bottle in the hand tips over the jug, and stays there until the bottles are put back.
    void tipBottleOverJug();
    void putBottlesBack();

private:
    void takeUp(Sprite* thing);
    void putBack(int bottleNumber);
    void first_fruit_complete_set_position();
    void set_zorder();

    std::array<Sprite*, kFruitCount> fruits_{};
    std::array<Sprite*, kBottleCount> bottles_{};
    int dragged_fruit = 0;
    int dragged_bottle = 0;
};

}  // namespace game::smoothie

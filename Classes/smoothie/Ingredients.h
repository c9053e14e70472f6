#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::smoothie {

// Fruits and bottles are known by the numbers in their pictures' names. 0 is none.
inline constexpr int kFruitCount = 8;
inline constexpr int kBottleCount = 3;
/// Larger than the other fruits.
inline constexpr int kWatermelon = 6;
/// The other two bottles hold milk.
inline constexpr int kWater = 2;

/// What an order is made of.
enum Item { FirstFruit, Liquid, SecondFruit };
inline constexpr std::array kItems = {FirstFruit, Liquid, SecondFruit};

/// Ingredients are carried above the finger, where the child can see them.
inline constexpr Vec2 kCarryOffset{0, 70};
inline constexpr int kCarriedZ = 20;

inline std::string fruitPicture(int fruit) {
    return numbered("smoothi_fruit%d.png", fruit);
}

inline std::string bottlePicture(int bottle) {
    return numbered("smoothi_juiceunused%d.png", bottle);
}

}  // namespace game::smoothie

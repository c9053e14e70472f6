#pragma once

#include <iterator>

#include "engine/Services.h"

namespace game {

/// One number from the game's random source, modulo `count`.
inline int randomBelow(int count) {
    return static_cast<int>(engine::randomBits() % static_cast<unsigned>(count));
}

template <class Choices>
const auto& randomOf(const Choices& choices) {
    return *(std::begin(choices) + randomBelow(std::ssize(choices)));
}

}  // namespace game

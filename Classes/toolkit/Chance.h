#pragma once

#include <iterator>
#include <set>

#include "engine/Services.h"

namespace game {

/// One number from the game's random source, modulo `count`.
inline int randomBelow(int count) {
    return static_cast<int>(engine::randomBits() % static_cast<unsigned>(count));
}

/// Draws from `first` to `last`, again and again, until the number is not among those used.
inline int randomUnused(int first, int last, const std::set<int>& used) {
    for (;;) {
        if (const int number = first + randomBelow(last - first + 1); !used.contains(number)) return number;
    }
}

template <class Choices>
const auto& randomOf(const Choices& choices) {
    return *(std::begin(choices) + randomBelow(std::ssize(choices)));
}

}  // namespace game

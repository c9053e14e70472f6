#pragma once

#include <array>

namespace game::pool_decoration {

/// In the order of the catalogue's buttons.
enum Category { kCentrePieces, kChairs, kDecorations, kDrinks, kFoodStands, kUmbrellas };

inline constexpr std::array kCategories{kCentrePieces, kChairs, kDecorations, kDrinks, kFoodStands, kUmbrellas};

template <class Value>
using PerCategory = std::array<Value, kCategories.size()>;

}  // namespace game::pool_decoration

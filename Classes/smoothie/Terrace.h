#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::smoothie {

/// The view behind the bar: sky, deck and pool.
Layer* addTerrace(Node* scene);

}  // namespace game::smoothie

#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::pool_cleaning {

/// One thing to clean away. Its marker is shown at `home`, which is parked once it is gone.
struct Item {
    Sprite* sprite;
    Vec2 home;

    void clearAway() {
        home = kParked;
        park(sprite);
    }
};

using Items = std::vector<Item>;

/// Everything that spoils the pool side, in drawing order.
struct Mess {
    Mess(Node* scene, Node* poolSide);

    Items algae;
    Items dirt;
    Items towels;
    Items leaves;
    Items trash;
    Items weeds;
};

}  // namespace game::pool_cleaning

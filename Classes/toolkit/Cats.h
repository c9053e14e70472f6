#pragma once

#include "Classes/toolkit/Staging.h"

namespace game {

/// The four customers, numbered as their pictures are.
enum Coat { kBrownCat = 1, kWhiteCat, kBlackCat, kBlueCat };

/// With its red parts hidden.
Skeleton* addStandingCat(Node* parent, int coat, Vec2 position, int z = 0);
Skeleton* addSeatedCat(Node* parent, int coat, Vec2 position, int z = 0);

void setRedPartsAlpha(Skeleton* cat, float alpha);
/// A standing cat's setup pose. That would bring the red parts back, so they are hidden again.
void resetCat(Skeleton* cat);
/// The sounds to go with a "Clapping" that has just begun. They end with the actions of `owner`.
void soundClaps(Node* owner, int count);

}  // namespace game

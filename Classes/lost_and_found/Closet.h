#pragma once

#include "Classes/toolkit/Search.h"

namespace game::lost_and_found {

inline constexpr int kThingCount = 38;
inline constexpr const char* kThingPictures = "object%d.png";
inline constexpr float kGlideSeconds = 0.5f;

/// Puts up the shelves, and answers the lost things, which pop into view on them.
Things stockCloset(Node* layer);
Node* shadowOf(const Sprite* thing);
/// Gives each thing's copy its place and size in the bubble.
void fitIntoBubble(const WishBubble& bubble);

}  // namespace game::lost_and_found

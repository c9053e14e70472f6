#pragma once

#include "Classes/toolkit/Search.h"

namespace game::trip {

inline constexpr int kThingCount = 51;
inline constexpr const char* kThingPictures = "trip_obj%d.png";

/// Puts up the furniture, and answers the things that lie about on it.
Things furnishBedroom(Node* layer);

}  // namespace game::trip

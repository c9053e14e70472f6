#pragma once

#include "Classes/toolkit/Cats.h"

// What the cats do with themselves while they wait.
namespace game::lunch {

inline constexpr const char* kStandingAtEase = "Straight_Hand_Idle_Eb";

/// Each starts one of the cat's six routines, drawn at random.
void idleSeated(Skeleton* rig, Coat coat);
void idleStanding(Skeleton* rig, Coat coat);

}  // namespace game::lunch

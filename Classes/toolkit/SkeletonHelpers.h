#pragma once

#include <string>

#include "Classes/app/Globals.h"
#include "engine/skeleton/Skeleton.h"

namespace game {

void HideSlot(Skeleton* skeleton, std::string_view slot);
void ShowSlot(Skeleton* skeleton, std::string_view slot);
/// Every slot whose name contains the text.
void HideSlotSubStr(Skeleton* skeleton, std::string_view text);
void ShowSlotSubStr(Skeleton* skeleton, std::string_view text);

/// Whether track 0 is playing the animation of that name.
bool CompareRunningAnimation(const Skeleton* skeleton, std::string_view name);
/// 0 for an unknown name.
float GetAnimationDuration(const Skeleton* skeleton, std::string_view name);
/// One of the animations with "tap" in its name, or "NOTFOUND". The skeleton's tag keeps which of them it was.
std::string GetRandomTapAnimation(Skeleton* skeleton);

/// A skeleton tinted as a drop shadow, playing "Idle" on track 0.
Skeleton* createShadowSkeleton(Node* parent, const std::string& jsonFile, const std::string& atlasFile, float scale,
                               Vec2 position, int z);
Skeleton* createShadowSkeleton(Node* parent, std::shared_ptr<const SkeletonData> data, float scale, Vec2 position,
                               int z);

// Listings for the log.
void PrintAllAnimation(const Skeleton* skeleton);
void PrintAllSlots(const Skeleton* skeleton);
void PrintAllBones(const Skeleton* skeleton);
void PrintAllBonesPosition(const Skeleton* skeleton);

}  // namespace game

/*
 * Small helpers around a skeleton: they fade slots by full or partial name, look up its
 * animations, make shadow skeletons and list its contents in the log. The lookups read the
 * skeleton's constant data, while the slot helpers and the random tap pick change the skeleton
 * they are given. The partial-name versions walk all slots and pass each match to the full-name
 * ones.
 */
#include "Classes/toolkit/SkeletonHelpers.h"

#include <algorithm>
#include <cctype>

#include "Classes/toolkit/Chance.h"
#include "engine/base/Log.h"
#include "engine_additions/CachedSkeleton.h"
#include "engine_additions/SkeletonCache.h"

namespace game {

void HideSlot(Skeleton* skeleton, std::string_view slot) {
    skeleton->setSlotAlpha(slot, 0);
}

void ShowSlot(Skeleton* skeleton, std::string_view slot) {
    // Sets full alpha and does not restore an earlier one: a slot at 0.5 that is hidden and shown
    // again ends at 1.
    skeleton->setSlotAlpha(slot, 1);
}

void HideSlotSubStr(Skeleton* skeleton, std::string_view text) {
    // The number is the slot's index and serves the log alone.
    for (int number = 0; const SlotData& slot : skeleton->data().slots) {
        logDebug("Slot {}", slot.name);
        logDebug("Str {}", text);
        // Upper and lower case count, and a match may lie anywhere in the name: "hat" hides
        // "hat_back" and also "that". An empty text matches every slot.
        if (slot.name.find(text) != std::string::npos) {
            HideSlot(skeleton, slot.name);
            logDebug("Hidden {}", number);
        }
        ++number;
    }
}

void ShowSlotSubStr(Skeleton* skeleton, std::string_view text) {
    for (int number = 0; const SlotData& slot : skeleton->data().slots) {
        if (slot.name.find(text) != std::string::npos) {
            ShowSlot(skeleton, slot.name);
            logDebug("show {}", number);
        }
        ++number;
    }
}

bool CompareRunningAnimation(const Skeleton* skeleton, std::string_view name) {
    const Animation* playing = skeleton->currentAnimation(0);
    // With nothing on the track the pointer is null and the answer is false. The whole name must
    // match, case included.
    return playing && playing->name == name;
}

float GetAnimationDuration(const Skeleton* skeleton, std::string_view name) {
    const Animation* animation = skeleton->data().findAnimation(name);
    return animation ? animation->duration : 0;
}

std::string GetRandomTapAnimation(Skeleton* skeleton) {
    std::vector<std::string> names;
    for (const Animation& animation : skeleton->data().animations) {
        // Only a copy is lowered, so "Tap_Head" is found and still returned with the spelling that
        // the skeleton knows.
        std::string lower = animation.name;
        // Taking the letter as unsigned char matters: std::tolower is undefined for negative
        // values, which a plain char can have.
        std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (lower.find("tap") != std::string::npos) names.push_back(animation.name);
    }
    // Leaves before a random number below 0 entries is asked for, and keeps the old tag. Callers
    // should check for this answer before they play it.
    if (names.empty()) return "NOTFOUND";
    // The tag counts within the tap animations, not all of them: for Idle, tap1, Walk and tap2, a
    // tag of 1 means tap2. It overwrites whatever tag the skeleton had.
    skeleton->setTag(randomBelow(std::ssize(names)));
    return names[skeleton->tag()];
}

Skeleton* createShadowSkeleton(Node* parent, const std::string& jsonFile, const std::string& atlasFile, float scale,
                               Vec2 position, int z) {
    // The wanted scale goes to the node and not to the cache, so shadows of different sizes ask
    // for the same data.
    return createShadowSkeleton(parent, skeleton_cache::get(jsonFile, atlasFile, 1), scale, position, z);
}

Skeleton* createShadowSkeleton(Node* parent, std::shared_ptr<const SkeletonData> data, float scale, Vec2 position,
                               int z) {
    // Kept as a CachedSkeleton until the end, for setDropShadow. The data is constant and held by
    // a shared pointer, so several skeletons can use it at once.
    CachedSkeleton* shadow = parent->add(std::make_shared<CachedSkeleton>(std::move(data)), z);
    shadow->setScale(scale);
    shadow->setPosition(position);
    shadow->setDropShadow(true);
    shadow->loop("Idle", 0);
    return shadow;
}

void PrintAllAnimation(const Skeleton* skeleton) {
    for (const Animation& animation : skeleton->data().animations)
        logDebug("{},{:f}", animation.name, animation.duration);
}

void PrintAllSlots(const Skeleton* skeleton) {
    for (const SlotData& slot : skeleton->data().slots) logDebug("{}", slot.name);
}

void PrintAllBones(const Skeleton* skeleton) {
    for (const BoneData& bone : skeleton->data().bones) logDebug("{}", bone.name);
}

void PrintAllBonesPosition(const Skeleton* skeleton) {
    // Gives positions without names, in the order of the pose's bones.
    for (const Pose::Bone& bone : skeleton->pose().bones)
        logDebug("X:{:f},Y:{:f}", bone.world.origin.x, bone.world.origin.y);
}

}  // namespace game

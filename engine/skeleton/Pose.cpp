/*
 * Works out where a skeleton's bones stand and how its slots look at a given time of an animation.
 * `apply` writes just the targets that have a key by then, so what an earlier animation left
 * elsewhere stays until `rest` or `resetColours`. Those steps change local placements, and
 * `placeBones` must follow to carry them into the world transforms.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

float mix(float from, float to, float t) {
    return std::lerp(from, to, t);
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return lerp(from, to, t);
}

Colour mix(Colour from, Colour to, float t) {
    const auto channel = [t](float a, float b) { return std::lerp(a, b, t) / 255; };
    return Colour::fromFractions(channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue),
                                 channel(from.alpha, to.alpha));
}

/// The last key at or before `time`; null before the first.
template <class Value>
const Key<Value>* keyAt(const std::vector<Key<Value>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
    return next == keys.begin() ? nullptr : &*(next - 1);
}

template <class Value, class Use>
void sample(const std::vector<Timeline<Value>>& timelines, float time, Use use) {
    for (const auto& [target, keys] : timelines) {
        const Key<Value>* key = keyAt(keys, time);
        if (!key) continue;
        // The last key's value holds from its time on, as there is no `key[1]` to mix with.
        if (key == &keys.back()) {
            use(target, key->value);
        } else {
            // The next key lies beyond `time`, so the divisor is above zero. Between keys at 1 and
            // 3, time 1.5 gives the curve 0.25.
            use(target, mix(key->value, key[1].value, key->curve((time - key->time) / (key[1].time - key->time))));
        }
    }
}

}  // namespace

// `drawOrder` takes its length from the member `slots`, which must therefore be declared before
// it.
Pose::Pose(const SkeletonData& data) : bones(data.bones.size()), slots(data.slots.size()), drawOrder(slots.size()) {
    for (const BoneData& bone : data.bones) {
        setupBones_.push_back(bone.setup);
        parents_.push_back(bone.parent.value_or(-1));
    }
    for (const SlotData& slot : data.slots) setupSlots_.push_back({slot.setupAttachment, slot.colour});
    rest();
    resetColours();
    placeBones();
}

void Pose::rest() {
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i].local = setupBones_[i];
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i].attachment = setupSlots_[i].attachment;
    std::iota(drawOrder.begin(), drawOrder.end(), 0);
}

void Pose::resetColours() {
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i].colour = setupSlots_[i].colour;
}

void Pose::apply(const Animation& animation, float time) {
    const auto setup = [&](int bone) -> const Placement& { return setupBones_[bone]; };
    // Counted from the setup pose, not the current one, so applying twice adds nothing up.
    sample(animation.rotations, time, [&](int i, float angle) { bones[i].local.rotation = setup(i).rotation + angle; });
    sample(animation.translations, time,
           [&](int i, Vec2 shift) { bones[i].local.position = setup(i).position + shift; });
    sample(animation.scales, time, [&](int i, Vec2 factors) { bones[i].local.scale = setup(i).scale * factors; });
    sample(animation.colours, time, [&](int i, Colour colour) { slots[i].colour = colour; });
    for (const auto& [slot, keys] : animation.attachments) {
        if (const auto* key = keyAt(keys, time)) slots[slot].attachment = key->value;
    }
    if (const auto* key = keyAt(animation.drawOrder, time)) {
        // The half carries a moved slot past the one whose place it takes.
        std::ranges::stable_sort(drawOrder, {}, [&offsets = key->value](int slot) -> float {
            // Offsets count from the slot's own number: of slots 0 to 3, moving slot 0 by 2 gives
            // it 2.5, and the order becomes 1, 2, 0, 3.
            const auto moved = offsets.find(slot);
            return moved == offsets.end() ? slot : slot + moved->second + std::copysign(0.5f, moved->second);
        });
    }
}

void Pose::glideFrom(const std::vector<Bone>& earlier, float share) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Placement& from = earlier[i].local;
        Placement& to = bones[i].local;
        to.position = lerp(from.position, to.position, share);
        to.scale = lerp(from.scale, to.scale, share);
        // Turns the short way round: from 350 to 10 the difference is 20, so a share of 0.25 gives
        // 10 - 15 = -5, the same as 355.
        to.rotation -= std::remainder(to.rotation - from.rotation, 360.0f) * (1 - share);
    }
}

void Pose::placeBones() {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        bone.world = bone.local.transform();
        bone.worldScale = bone.local.scale;
        // A parent must come before its children in the list, since its world transform has to be
        // finished when it is read here.
        if (const int parent = parents_[i]; parent >= 0) {
            bone.world = bones[parent].world * bone.world;
            bone.worldScale = bones[parent].worldScale * bone.worldScale;
        }
    }
}

}  // namespace engine

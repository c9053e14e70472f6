#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// How one skeleton stands: its bones, and what each slot shows.
struct Pose {
    struct Bone {
        Placement local;
        /// These two are in the skeleton node's space, as of the last `placeBones`.
        Transform world;
        Vec2 worldScale;
    };

    struct Slot {
        int attachment;
        Colour colour;
    };

    explicit Pose(const SkeletonData& data);

    /// Back to the setup pose, except for the slots' colours.
    void rest(const SkeletonData& data);
    void resetColours(const SkeletonData& data);
    void apply(const SkeletonData& data, const Animation& animation, float time);
    /// Moves the bones back towards `earlier`: all the way at 0, and not at all at 1.
    void glideFrom(const std::vector<Bone>& earlier, float share);
    void placeBones(const SkeletonData& data);

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// Slot numbers, back to front.
    std::vector<int> drawOrder;
};

}  // namespace engine

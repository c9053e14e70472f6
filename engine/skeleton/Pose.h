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
    void rest();
    void resetColours();
    /// `animation` belongs to the data that the pose was made from.
    void apply(const Animation& animation, float time);
    /// Moves the bones back towards `earlier`: all the way at 0, and not at all at 1.
    void glideFrom(const std::vector<Bone>& earlier, float share);
    void placeBones();

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// Slot numbers, back to front.
    std::vector<int> drawOrder;

private:
    // What posing reads of the data every frame, packed close together: a posed frame then touches few cache lines.
    std::vector<Placement> setupBones_;
    /// -1 for a root.
    std::vector<int> parents_;
    std::vector<Slot> setupSlots_;
};

}  // namespace engine

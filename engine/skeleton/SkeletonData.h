#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"

// What a skeleton's two files hold; docs/assets.md describes them. Shared between nodes and never changed.
namespace engine {

struct Atlas {
    struct Region {
        int page = 0;
        Rect rect;

        bool operator==(const Region&) const = default;
    };

    /// Throws BadFile.
    static Atlas parse(std::string_view text);

    std::vector<std::string> pages;
    std::map<std::string, Region> regions;
};

/// A place in the parent bone's space. Rotation is anticlockwise.
struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    bool operator==(const Placement&) const = default;

    Transform transform() const { return Transform::placing(position, rotation, scale); }
};

struct BoneData {
    std::string name;
    std::optional<int> parent;
    Placement setup;

    bool operator==(const BoneData&) const = default;
};

struct Attachment {
    std::string name;
    Atlas::Region region;
    Placement placement;

    bool operator==(const Attachment&) const = default;

    /// From the unit square to the bone's space.
    Transform square() const {
        return placement.transform() * Transform::placing(-region.rect.size() / 2, 0, region.rect.size());
    }
};

inline constexpr int kNoAttachment = -1;

struct SlotData {
    std::string name;
    int bone = 0;
    Colour colour;
    std::vector<Attachment> attachments;
    int setupAttachment = kNoAttachment;

    bool operator==(const SlotData&) const = default;
};

/// The way from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    float operator()(float t) const;

    Kind kind = Kind::Linear;
    std::array<Vec2, 2> controls{};

    bool operator==(const Curve&) const = default;
};

template <class Value>
struct Key {
    float time;
    Value value;
    Curve curve;

    bool operator==(const Key&) const = default;
};

/// Keys in order of time, for the bone or slot numbered `target`.
template <class Value>
struct Timeline {
    int target;
    std::vector<Key<Value>> keys;

    bool operator==(const Timeline&) const = default;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> translations;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<int>> attachments;
    std::vector<Timeline<Colour>> colours;
    /// Each key lists the slots that are out of their setup order, with their offsets.
    std::vector<Key<std::map<int, int>>> drawOrder;

    bool operator==(const Animation&) const = default;
};

struct SkeletonData {
    /// Throws BadFile. `scale` sizes the whole skeleton; 0 means 1.
    static SkeletonData parse(std::string_view json, const Atlas& atlas, float scale = 1);

    /// What is left of a skeleton whose files could not be read: its name, the box that `bounds` gives it, and the
    /// bones of its setup pose, which things that follow them can still follow. It has no slots and no motions.
    static SkeletonData standIn(std::string name, Rect bounds, std::vector<BoneData> bones);

    std::optional<int> findBone(std::string_view name) const;
    std::optional<int> findSlot(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
    /// False for a stand-in, or for no skeleton at all. A skeleton that was read always has a page.
    bool wasRead() const { return !pages.empty(); }

    std::string name;
    /// A stand-in's box; a skeleton that was read has the box of its posed pictures.
    Rect standInBounds;
    std::vector<std::string> pages;
    /// Parents come before their children.
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Animation> animations;

    bool operator==(const SkeletonData&) const = default;
};

}  // namespace engine

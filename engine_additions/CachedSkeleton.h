#pragma once

#include "engine/skeleton/Skeleton.h"

namespace engine {

/// The skeleton node that scenes build: its data comes from the cache, and it can act as a drop shadow.
class CachedSkeleton : public Skeleton {
public:
    explicit CachedSkeleton(std::shared_ptr<const SkeletonData> data);

    /// If the files cannot be read, a stand-in with the box and the bones that the asset list gives the rig.
    static std::shared_ptr<CachedSkeleton> create(const std::string& jsonFile, const std::string& atlasFile,
                                                  float scale = 1);
    /// What `create` gives a rig whose files cannot be read.
    static SkeletonData standIn(const std::string& jsonFile, float scale);

    /// Tints every slot like a shadow, for good: switching it off does nothing.
    void setDropShadow(bool on);
    void resetPose() override;
    /// Resetting the slots alone switches the drop shadow on.
    void resetSlots() { setDropShadow(true); }

    /// Shows a picture in a slot, small and where its present one lies, or whole and at `position` on its bone.
    /// Answers whether both the picture and the slot exist.
    bool putPictureInSlot(const std::string& file, std::string_view slot, std::optional<Vec2> position = {});

private:
    bool isDropShadow_ = false;
};

}  // namespace engine

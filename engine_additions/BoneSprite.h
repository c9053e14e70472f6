#pragma once

#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// A child of a skeleton that takes one bone's position, rotation and scale, plus offsets, in every frame in which
/// the skeleton shows. On a stand-in for a skeleton that could not be read it stays where its bone is in the setup
/// pose. Attached to a bone that cannot be found, it has no place: it draws nothing, nor do its children, and its box
/// holds no point.
class BoneSprite final : public Sprite {
public:
    BoneSprite(TexturePtr texture, Skeleton* skeleton);

    /// These three add the sprite to the skeleton. Null, with nothing added, if the picture cannot be loaded.
    static BoneSprite* create(const std::string& file, Skeleton* skeleton);
    static BoneSprite* create(const std::string& file, const Rect& region, Skeleton* skeleton);
    static BoneSprite* create(const Sprite& other, Skeleton* skeleton);
    /// A plain sprite that never follows anything.
    static std::shared_ptr<BoneSprite> create() { return std::make_shared<BoneSprite>(nullptr, nullptr); }

    void AttachBone(const std::string& bone);
    void AttachBone(const std::string& bone, Vec2 offset);
    void AttachBone(const std::string& bone, Vec2 offset, Vec2 scaleOffset, float rotationOffset);

    void SetOffsetPosition(Vec2 offset) { offset_.position = offset; }
    void SetOffsetRotation(float degrees) { offset_.rotation = degrees; }
    void SetOffsetScaleX(float offset) { offset_.scale.x = offset; }
    void SetOffsetScaleY(float offset) { offset_.scale.y = offset; }
    void CanUpdateScaling(bool follow) { followsScale_ = follow; }
    void CanUpdateRotation(bool follow) { followsRotation_ = follow; }
    void CanUpdatePosition(bool follow) { followsPosition_ = follow; }
    /// While forced, the sprite never changes its own visibility.
    void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
    /// The sprite hides while track 0 plays this animation.
    void ExcludedAnimationInList(const std::string& animation);

    Skeleton* getSkeletonNode() const { return skeleton_; }
    const Pose::Bone* GetBone() const { return bone_ ? &skeleton_->pose().bones[*bone_] : nullptr; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    bool GetAttachedScaling() const { return followsScale_; }
    bool GetAttachedRotation() const { return followsRotation_; }
    bool GetAttachedPosition() const { return followsPosition_; }
    float GetOffsetX() const { return offset_.position.x; }
    float GetOffsetY() const { return offset_.position.y; }
    float GetOffsetRotation() const { return offset_.rotation; }
    float GetOffsetScaleX() const { return offset_.scale.x; }
    float GetOffsetScaleY() const { return offset_.scale.y; }

private:
    static BoneSprite* addTo(Skeleton* skeleton, TexturePtr texture);
    /// A stand-in for a skeleton that could not be read has been reported already, and may have no bones to follow.
    bool followsStandIn() const;
    void step(float seconds) override;
    Rect contentBounds() const override;
    void renderContent(Renderer& renderer, const Transform& toTarget) override;
    void onRemoved() override;

    Skeleton* skeleton_;
    std::optional<int> bone_;
    /// Attached to a bone that cannot be found.
    bool isPlaceless_ = false;
    Placement offset_{{0, 0}, 0, {0, 0}};
    bool followsScale_ = true;
    bool followsRotation_ = true;
    bool followsPosition_ = true;
    bool forcedVisibility_ = false;
    std::vector<std::string> excludedAnimations_;
};

}  // namespace engine

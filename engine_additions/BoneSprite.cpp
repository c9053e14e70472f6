/*
 * Moves a sprite along with one bone of its skeleton. Creation adds the sprite to the skeleton,
 * and `AttachBone` then looks the bone up by name and keeps its index. `step` uses that index to
 * read the current pose and set scale, rotation and position, each only if it is being followed.
 * Once the sprite is removed, it follows nothing.
 */
#include "engine_additions/BoneSprite.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

BoneSprite::BoneSprite(TexturePtr texture, Skeleton* skeleton) : Sprite(std::move(texture)), skeleton_(skeleton) {
    enableStep();
}

BoneSprite* BoneSprite::create(const std::string& file, Skeleton* skeleton) {
    if (!check(!file.empty(), "Invalid filename for sprite")) return nullptr;
    return addTo(skeleton, textures().get(file));
}

BoneSprite* BoneSprite::create(const std::string& file, const Rect& region, Skeleton* skeleton) {
    BoneSprite* sprite = create(file, skeleton);
    if (sprite) sprite->setRegion(region);
    return sprite;
}

BoneSprite* BoneSprite::create(const Sprite& other, Skeleton* skeleton) {
    return addTo(skeleton, other.texture());
}

BoneSprite* BoneSprite::addTo(Skeleton* skeleton, TexturePtr texture) {
    // A missing or empty picture returns before `skeleton` is used; with a usable one, `skeleton`
    // must not be null.
    if (!texture || !texture->bounds().hasArea()) return nullptr;
    return skeleton->add(std::make_shared<BoneSprite>(std::move(texture), skeleton));
}

void BoneSprite::AttachBone(const std::string& bone) {
    bone_ = skeleton_ ? skeleton_->data().findBone(bone) : std::nullopt;
    // An unknown name, or no skeleton, leaves the sprite undrawn and untouchable until a later
    // call finds a bone.
    isPlaceless_ = !bone_;
    if (!followsStandIn()) check(bone_.has_value(), "Argument must be non-NULL, Can not find Bone");
}

void BoneSprite::AttachBone(const std::string& bone, Vec2 offset) {
    AttachBone(bone);
    offset_.position = offset;
}

void BoneSprite::AttachBone(const std::string& bone, Vec2 offset, Vec2 scaleOffset, float rotationOffset) {
    AttachBone(bone);
    // `Placement` takes the rotation before the scale, unlike the parameters here.
    offset_ = {offset, rotationOffset, scaleOffset};
}

void BoneSprite::ExcludedAnimationInList(const std::string& animation) {
    if (!followsStandIn()) check(skeleton_ && skeleton_->data().findAnimation(animation), "Invalid Animation Name");
    excludedAnimations_.push_back(animation);
}

void BoneSprite::step(float /*seconds*/) {
    // A hidden skeleton is not drawn, so its pose is not worked out for the sprites on it: they catch up in the
    // first frame it shows, before it is drawn.
    if (!skeleton_ || !skeleton_->isVisible()) return;
    if (const Pose::Bone* bone = GetBone()) {
        // The scale offset is added, not multiplied: a bone at 1 with an offset of 0.2 gives 1.2,
        // and 0 changes nothing.
        if (followsScale_) setScale(bone->worldScale + offset_.scale);
        // The bone's angle counts in the opposite direction: 30 with an offset of 10 gives -20.
        if (followsRotation_) setRotation(offset_.rotation - bone->local.rotation);
        if (followsPosition_) setPosition(bone->world.origin + offset_.position);
    }
    // With no excluded animations, visibility is left to whoever set it. Otherwise it is set again
    // in each step in which track 0 has an animation.
    if (forcedVisibility_ || excludedAnimations_.empty()) return;
    if (const Animation* playing = skeleton_->currentAnimation(0)) {
        setVisible(std::ranges::count(excludedAnimations_, playing->name) == 0);
    }
}

bool BoneSprite::followsStandIn() const {
    return skeleton_ && !skeleton_->data().wasRead();
}

Rect BoneSprite::contentBounds() const {
    // Where it was left is a place that no bone moves: a touch there must find nothing.
    return isPlaceless_ ? Rect{} : Sprite::contentBounds();
}

void BoneSprite::renderContent(Renderer& renderer, const Transform& toTarget) {
    if (!isPlaceless_) Sprite::renderContent(renderer, toTarget);
}

void BoneSprite::onRemoved() {
    // `GetBone` goes through `skeleton_` whenever `bone_` is set, so both must be cleared
    // together.
    skeleton_ = nullptr;
    bone_.reset();
}

}  // namespace engine

#include "engine_additions/CachedSkeleton.h"

#include "engine/Services.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine_additions/SkeletonCache.h"

namespace engine {

CachedSkeleton::CachedSkeleton(std::shared_ptr<const SkeletonData> data) : Skeleton(std::move(data)) {
    skeleton_cache::noteSkeletonBuilt();
}

std::shared_ptr<CachedSkeleton> CachedSkeleton::create(const std::string& jsonFile, const std::string& atlasFile,
                                                       float scale) {
    if (auto data = skeleton_cache::get(jsonFile, atlasFile, scale)) return std::make_shared<CachedSkeleton>(data);
    return std::make_shared<CachedSkeleton>(std::make_shared<const SkeletonData>(standIn(jsonFile, scale)));
}

SkeletonData CachedSkeleton::standIn(const std::string& jsonFile, float scale) {
    // A damaged cat must still be found, touched and served where it stands, and the puppy's hurts, which follow its
    // bones, seen and treated, or their levels cannot end: it keeps the box and the bones that the asset build listed.
    static const ListedAsset kUnlisted;
    const ListedAsset* listed = files().listed(jsonFile);
    const ListedAsset& built = listed ? *listed : kUnlisted;
    const Rect bounds = built.bounds.value_or(Rect{});
    const float factor = scale == 0 ? 1 : scale;
    const Vec2 near = bounds.min * factor;
    const Vec2 far = bounds.max * factor;
    // Scaled as the skeleton reader scales a bone.
    std::vector<BoneData> bones;
    for (const ListedBone& bone : built.bones) {
        bones.push_back({bone.name, bone.parent, {bone.position * factor, bone.rotation, bone.scale}});
    }
    return SkeletonData::standIn(jsonFile, Rect{near, near}.united({far, far}), std::move(bones));
}

void CachedSkeleton::setDropShadow(bool on) {
    if (!on) return;
    isDropShadow_ = true;
    for (const SlotData& slot : data().slots) setSlotColour(slot.name, Colour::fromFractions(0.1f, 0.1f, 0.1f, 0.2f));
}

void CachedSkeleton::resetPose() {
    Skeleton::resetPose();
    setDropShadow(isDropShadow_);
}

bool CachedSkeleton::putPictureInSlot(const std::string& file, std::string_view slot, std::optional<Vec2> position) {
    TexturePtr picture = textures().get(file);
    const auto index = data().findSlot(slot);
    if (!index || !picture->bounds().hasArea()) return false;

    const int shown = pose().slots[*index].attachment;
    Placement placement = shown == kNoAttachment ? Placement{} : data().slots[*index].attachments[shown].placement;
    placement.position = position.value_or(placement.position);
    placement.scale = position ? Vec2{1, 1} : Vec2{0.7f, 0.7f};
    overrideSlot(*index, std::move(picture), placement);
    return true;
}

}  // namespace engine

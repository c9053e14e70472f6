#include "engine_additions/CachedSkeleton.h"

#include "engine/Services.h"
#include "engine/render/TextureCache.h"
#include "engine_additions/SkeletonCache.h"

namespace engine {

CachedSkeleton::CachedSkeleton(std::shared_ptr<const SkeletonData> data) : Skeleton(std::move(data)) {
    skeleton_cache::noteSkeletonBuilt();
}

std::shared_ptr<CachedSkeleton> CachedSkeleton::create(const std::string& jsonFile, const std::string& atlasFile,
                                                       float scale) {
    return std::make_shared<CachedSkeleton>(skeleton_cache::get(jsonFile, atlasFile, scale));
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

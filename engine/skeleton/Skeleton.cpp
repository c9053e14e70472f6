/*
 * Plays animations on numbered tracks and shows the resulting pose as tinted pictures. Playing and
 * stepping mostly just mark the pose stale; pose() rebuilds it when something looks, from the
 * setup pose, then the tracks in order of number, then the glide, and last the bones' world
 * places. Whatever changes the tracks must therefore take what it needs of the old pose first.
 * Drawing and measuring share one walk over the slots, so both see the same pictures.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.1f;

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()), pose_(*data_) {
    // Pages keep the order of the data, because an attachment's region refers to its page by
    // index.
    for (const std::string& page : data_->pages) pages_.push_back(textures().get(page));
    enableStep();
}

void Skeleton::start(std::string_view name, bool loop, int track, bool replace) {
    const Animation* animation = data_->findAnimation(name);
    if (!animation) return reportUnknown("animation", name);
    if (replace || !currentAnimation(track)) {
        // This comes before the clearing, since the pose may still be stale and would then be
        // worked out from the tracks being replaced.
        beginGlide();
        tracks_[track].clear();
    }
    tracks_[track].queue(*animation, loop);
}

void Skeleton::clearTracks() {
    // Brings a stale pose up to date while the tracks are still there; once frozen, step() no
    // longer marks it stale.
    pose();
    tracks_.clear();
    frozen_ = true;
}

void Skeleton::resetPose() {
    beginGlide();
    pose_.resetColours();
}

void Skeleton::beginGlide() {
    // A glide cut short by another starts from where the bones stand now, part way, so they don't
    // jump.
    glideStart_ = pose().bones;
    // Before the first step there is nothing to glide from, so the first animation shows at once.
    glideLeft_ = hasStepped_ ? kGlideSeconds : 0;
    frozen_ = false;
    poseIsStale_ = true;
}

const Animation* Skeleton::currentAnimation(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.current();
}

void Skeleton::step(float seconds) {
    hasStepped_ = true;
    for (auto& [number, track] : tracks_) {
        // Asked before advancing, so that the glide starts from the pose before the change of
        // animation.
        if (track.movesOnWithin(seconds * timeScale_)) beginGlide();
        track.advance(seconds * timeScale_);
    }
    // The glide runs in real seconds, whatever the time scale.
    glideLeft_ = std::max(0.0f, glideLeft_ - seconds);
    poseIsStale_ = !frozen_;
}

const Pose& Skeleton::pose() const {
    if (!poseIsStale_) return pose_;
    poseIsStale_ = false;
    pose_.rest();
    for (const auto& [number, track] : tracks_) pose_.apply(*track.current(), track.time());
    // With 0.025 of the 0.1 seconds left the share is 0.75, so the bones are still a quarter of
    // the way back.
    if (glideLeft_ > 0) pose_.glideFrom(glideStart_, 1 - glideLeft_ / kGlideSeconds);
    pose_.placeBones();
    return pose_;
}

Colour Skeleton::slotColour(std::string_view slot) const {
    const auto index = slotNamed(slot);
    return index ? pose().slots[*index].colour : kTransparent;
}

void Skeleton::setSlotColour(std::string_view slot, Colour colour) {
    if (const auto index = slotNamed(slot)) pose_.slots[*index].colour = colour;
}

void Skeleton::setSlotAlpha(std::string_view slot, float alpha) {
    if (const auto index = slotNamed(slot)) pose_.slots[*index].colour.alpha = Colour::byte(alpha);
}

void Skeleton::overrideSlot(int slot, TexturePtr picture, const Placement& placement) {
    Attachment attachment{picture->name(), {0, picture->bounds()}, placement};
    overrides_[slot] = {std::move(picture), std::move(attachment)};
}

std::optional<int> Skeleton::slotNamed(std::string_view name) const {
    const auto index = data_->findSlot(name);
    if (!index) reportUnknown("slot", name);
    return index;
}

void Skeleton::reportUnknown(const char* kind, std::string_view name) const {
    // A skeleton whose files could not be read has been reported once already.
    if (data_->wasRead()) logError("\"{}\" has no {} \"{}\"", data_->name, kind, name);
}

template <class Visit>
void Skeleton::forEachPicture(Visit visit) const {
    // pose() refreshes pose_ here, which lets the body read pose_ directly.
    for (int slot : pose().drawOrder) {
        const SlotData& setup = data_->slots[slot];
        const auto [attachment, colour] = pose_.slots[slot];
        const Transform& bone = pose_.bones[setup.bone].world;
        if (const auto found = overrides_.find(slot); found != overrides_.end()) {
            visit(*found->second.picture, found->second.attachment, bone, colour);
        } else if (attachment != kNoAttachment) {
            const Attachment& shown = setup.attachments[attachment];
            visit(*pages_[shown.region.page], shown, bone, colour);
        }
    }
}

Rect Skeleton::contentBounds() const {
    if (!data_->wasRead()) return data_->standInBounds;
    // Unset until the first picture, so that an empty box at the origin is not united with the
    // rest.
    std::optional<Rect> bounds;
    forEachPicture([&](Texture&, const Attachment& attachment, const Transform& bone, Colour) {
        const Rect part = (bone * attachment.square()).bounds({{0, 0}, {1, 1}});
        bounds = bounds ? bounds->united(part) : part;
    });
    return bounds.value_or(Rect{});
}

void Skeleton::draw(Renderer& renderer, const Transform& toTarget) {
    forEachPicture([&](Texture& texture, const Attachment& attachment, const Transform& bone, Colour tint) {
        renderer.draw(texture, attachment.region.rect, toTarget * bone * attachment.square(), {tint * colour()});
    });
}

}  // namespace engine

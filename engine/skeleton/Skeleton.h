#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/Track.h"

namespace engine {

/// An animated figure. It has no size, so children count from its origin; its box is that of its posed pictures.
/// An unknown animation, slot or bone only logs. A stand-in for one whose files could not be read draws nothing,
/// keeps the box and the setup-pose bones it was given, and takes whatever is asked of it without a word.
class Skeleton : public Node {
public:
    static constexpr int kMainTrack = 1;

    /// With no data it is an empty node whose operations do nothing.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    /// These two replace whatever the track has. A finished one-shot holds its last pose.
    void play(std::string_view animation, int track = kMainTrack) { start(animation, false, track, true); }
    void loop(std::string_view animation, int track = kMainTrack) { start(animation, true, track, true); }
    /// These two start when the animation before, or its current pass, ends; at once on an empty track.
    void queue(std::string_view animation, int track = kMainTrack) { start(animation, false, track, false); }
    void queueLoop(std::string_view animation, int track = kMainTrack) { start(animation, true, track, false); }
    /// Freezes the pose.
    void clearTracks();
    /// Back to the setup pose, slot colours included. The tracks play on.
    virtual void resetPose();
    /// Null when the track is empty.
    const Animation* currentAnimation(int track = kMainTrack) const;
    float timeScale() const { return timeScale_; }
    void setTimeScale(float timeScale) { timeScale_ = timeScale; }

    Colour slotColour(std::string_view slot) const;
    void setSlotColour(std::string_view slot, Colour colour);
    void setSlotAlpha(std::string_view slot, float alpha);
    /// Shows a picture of its own in a slot, in place of whatever the animations put there.
    void overrideSlot(int slot, TexturePtr picture, const Placement& placement);

    const Pose& pose() const;
    Rect contentBounds() const override;

protected:
    void step(float seconds) override;

private:
    struct SlotOverride {
        TexturePtr picture;
        Attachment attachment;
    };

    void start(std::string_view name, bool loop, int track, bool replace);
    void beginGlide();
    std::optional<int> slotNamed(std::string_view name) const;
    void reportUnknown(const char* kind, std::string_view name) const;
    template <class Visit>
    void forEachPicture(Visit visit) const;
    void draw(Renderer& renderer, const Transform& toTarget) override;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TexturePtr> pages_;
    std::map<int, Track> tracks_;
    std::map<int, SlotOverride> overrides_;
    float timeScale_ = 1;
    bool hasStepped_ = false;
    bool frozen_ = false;
    std::vector<Pose::Bone> glideStart_;
    float glideLeft_ = 0;
    // Most skeletons are hidden or unasked in most frames, so the pose is only worked out when somebody looks.
    mutable Pose pose_;
    mutable bool poseIsStale_ = false;
};

}  // namespace engine

#pragma once

#include "Classes/pool_cleaning/Grip.h"
#include "Classes/pool_cleaning/Mess.h"
#include "Classes/pool_cleaning/Narrator.h"
#include "Classes/toolkit/ParticleCommon.h"

namespace game::pool_cleaning {

/// What the six tools share.
struct Workplace {
    Node& scene;
    Grip& grip;
    Narrator& narrator;
    ParticleCommon* SwimParticle;
    ParticleSetup* bursts;
    /// If that completes a pair, the next step follows after `wait` seconds.
    std::function<void(float wait)> toolFinished;
};

/// A cleaning tool: an icon on the panel, a sprite that follows the finger, a probe at its working end, and the items
/// that it is for, each with a marker while the tool is in hand.
class Tool : public ScenePart {
public:
    struct Design {
        const char* icon;
        Vec2 iconPlace;
        const char* picture;
        Vec2 anchor{0.5f, 0.5f};
        int z = 11;
        Vec2 rest;
        Vec2 probeOffset;
        Vec2 probeScale;
        int firstMarker;
    };

    Sprite* icon() const { return icon_; }
    bool isOfferedAt(Vec2 point) const { return icon_->holds(point) && icon_->opacity() == kOffered; }

    void take(Vec2 finger);
    virtual void drag(Vec2 finger) = 0;
    void release();

protected:
    Tool(const Workplace& workplace, const Design& design, Items items);

    /// Places the tool and says what it is for.
    virtual void onTaken(Vec2 finger) = 0;
    virtual void onReleased() {}
    virtual bool wantsMarker(int /*item*/) const { return true; }

    void holdAt(Vec2 position);
    bool reaches(const Node* target) const { return probe_->meets(target); }
    /// The first item whose marker the probe meets.
    std::optional<int> markedItemInReach() const;
    void hideMarker(int item) { workplace_.SwimParticle->IndicationHide(design_.firstMarker + item); }
    void hideMarkers();
    void burst(Vec2 point, float wait) { workplace_.bursts->ResetParticle(Burst::Tool, point, wait); }
    void showPlainPicture() { sprite_->setPicture(design_.picture); }

    int itemCount() const { return static_cast<int>(items_.size()); }
    bool isFinished() const { return itemsDone_ == itemCount(); }
    /// Flies to the panel, where its icon is offered again or, if it has finished, used up.
    void goBack(float seconds = 0.1f);
    /// Leaves the hand for good.
    void finish(float wait);

    const Workplace& workplace_;
    Items items_;
    int itemsDone_ = 0;
    Sprite* sprite_;

private:
    static constexpr int kOffered = 255;
    static constexpr int kUsedUp = 150;

    Design design_;
    Sprite* icon_;
    Sprite* probe_;
};

}  // namespace game::pool_cleaning

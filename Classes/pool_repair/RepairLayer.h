#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::pool_repair {

inline constexpr std::array kPraise = {"GOOD JOB .mp3", "GREAT GOING .mp3",    "GREAT JOB .mp3",
                                       "PERFECT .mp3",  "THAT'S CORRECT .mp3", "VERY GOOD .mp3"};

/// "Take me", as every waiting tool says it.
inline ActionPtr beckon() {
    return pulse(0.5f, 0.9f, 1);
}

Sprite* addProbe(Node* parent, Vec2 position, float scale = 1);
/// Takes a trail of particles off the finger, and has it ready for the next stroke.
void parkTrail(Particles* trail);

/// What the three repairs share: a pop-up over the hub, its hints and bursts, and the two ways in which it closes.
class RepairLayer : public Layer {
public:
    /// For a repair that was pushed as a scene of its own.
    virtual void Close_Popup();

    /// Holds the repair's pictures, and shrinks away with them.
    Node* popup() const { return popup_; }
    HintAnimation* hand() const { return hand_; }
    void showRing(int index, Vec2 point) { rings_.at(index)->RoundHint(point, 0.1f); }
    void hideRing(int index) { rings_.at(index)->HideRoundHint(); }
    void hideRings();
    /// A player has one point for all its waiting bursts, so a burst that overlaps another needs the second.
    ParticleSetup* bursts() const { return bursts_; }
    ParticleSetup* moreBursts() const { return moreBursts_; }

    virtual void Random_Appriciation() { playOneOf(kPraise); }
    void praiseAfter(float wait) { after(wait, &RepairLayer::Random_Appriciation); }
    /// Reports the repair to the hub at once, and starts to shrink away after `wait`.
    void finish(float wait);

protected:
    struct Setting {
        Repair& done;
        bool& closed;
        const char* openingLine;
        const char* panel;
        Vec2 panelPlace;
        Vec2 closeButtonPlace;
        Vec2 backdropPlace = kScreenCentre;
        float dimmerStretch = 1.5f;
        float closeSoundWait = 0.2f;
        float closeButtonRecovery = 0.1f;
    };

    explicit RepairLayer(const Setting& setting);

    /// A touch has begun, anywhere but on the close button.
    virtual void press(Vec2 point) = 0;

private:
    void touchBegan(Vec2 point) final;
    void closeByButton();
    void removeParent();

    Setting setting_;
    ParticleSetup* bursts_;
    ParticleSetup* moreBursts_;
    std::array<HintAnimation*, 4> rings_{};
    HintAnimation* hand_;
    Sprite* backdrop_;
    Node* popup_;
    Sprite* closeButton_;
};

/// A tool or a step of one repair.
class RepairPart : public ScenePart {
protected:
    explicit RepairPart(RepairLayer& repair) : ScenePart(repair), repair_(repair) {}

    RepairLayer& repair() const { return repair_; }
    Node* popup() const { return repair_.popup(); }

private:
    RepairLayer& repair_;
};

}  // namespace game::pool_repair

#pragma once

#include <functional>

#include "Classes/puppy/Puppy.h"
#include "Classes/toolkit/Level.h"
#include "Classes/toolkit/ProgressBadge.h"

namespace game::puppy {

/// In the order of the panel's slots, from the top.
enum class Tool { Trimmer, Tweezers, Magnifier, XRay, BandAid };
inline constexpr int kToolCount = 5;

enum class ToolState {
    /// The branch is not cut yet, so only the trimmer can be taken.
    Trapped,
    InHand,
    /// A tool has reached its target, and its animation or overlay is running.
    Busy,
    Free,
};

/// What the five treatments share: the stage, the puppy, the tool panel, the probes and the hints.
class Rescue {
public:
    /// `onTreated` hears of each finished treatment, and how long its own celebration needs.
    Rescue(Level& scene, std::function<void(float wait)> onTreated);

    Sprite* slot(Tool tool) const { return slots_.at(static_cast<int>(tool)); }
    Sprite* icon(Tool tool) const { return icons_.at(static_cast<int>(tool)); }
    /// Once the puppy is free, every tool but the trimmer lights up.
    void offerTools();
    /// The tool's icon is back in its slot, dimmed for good.
    void retire(Tool tool);
    bool isOffered(Tool tool) const;

    /// Home button and arrows, out of a dragging finger's way and back.
    void hideButtons();
    void showButtons();
    /// Darkens the scene under an overlay, where the arrows take no touches.
    void openOverlay();
    void closeOverlay();
    bool isOverlayOpen() const { return cover_->isVisible(); }

    /// Puts the target probe somewhere, and calls off any move that it was waiting to make.
    void aimAt(Vec2 point);
    void parkTarget() { aimAt(kParked); }
    HintAnimation* hint(int number) const { return hints_.at(number); }
    void hideHints(int first, int last);

    void advanceProgress() { progress_.advance(100.0f / kToolCount); }
    void burst(Vec2 point, float wait) { particles->ResetParticle(Burst::Tool, point, wait); }
    static void Appreciation_Sound();

    Level& scene;
    const std::function<void(float wait)> treated;
    ToolState tool_state = ToolState::Trapped;
    ParticleSetup* const particles;
    Layer* const background;
    Puppy puppy;
    Sprite* const toolPanel;
    Sprite* const targetProbe;
    Sprite* const tipProbe;

private:
    Sprite* cover_;
    ProgressBadge progress_;
    std::array<HintAnimation*, 11> hints_{};
    std::array<Sprite*, kToolCount> slots_{};
    std::array<Sprite*, kToolCount> icons_{};
};

}  // namespace game::puppy

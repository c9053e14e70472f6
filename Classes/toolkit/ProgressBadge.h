#pragma once

#include "Classes/toolkit/Staging.h"
#include "engine/widgets/ProgressTimer.h"

namespace game {

/// A picture that fills from the bottom, empty at first.
ProgressTimer* addBar(Node* parent, const std::string& file, Vec2 position, int z = 0);

/// The heart that fills up as a level goes on.
struct ProgressBadge {
    /// The backing, the bar and a `cover` picture, stacked on the frame.
    static ProgressBadge stacked(Node* parent, Vec2 position, int z, const std::string& cover);
    /// The backing and the bar, seen through the frame.
    static ProgressBadge behindFrame(Node* parent, Vec2 position, int z, Vec2 barInFrame);
    /// The spa's kind: three pictures straight on the parent.
    static ProgressBadge loose(Node* parent, Vec2 backing, Vec2 bar, Vec2 frame, int z);

    void advance(float percent) const { progress_bar->setPercentage(progress_bar->percentage() + percent); }
    bool isFull() const { return progress_bar->percentage() >= 100; }

    Sprite* progress_frame = nullptr;
    Sprite* progress_back = nullptr;
    ProgressTimer* progress_bar = nullptr;
};

}  // namespace game

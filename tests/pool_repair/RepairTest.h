#pragma once

#include "support/GameTest.h"

namespace test {

inline constexpr Vec2 kSpeaker{173, 491};
inline constexpr Vec2 kChair{912, 495};
inline constexpr Vec2 kTiles{571, 258};
/// On the close button of each of the three layers.
inline constexpr Vec2 kClose{808, 676};
inline constexpr const char* kRing = "Indication.png";

/// The pool as the party has left it.
struct BrokenPool : GameIn {
    explicit BrokenPool(std::uint32_t seed = 1) : GameIn(SceneId::PoolRepair, seed) { wait(15.5); }

    /// Returns in the first moment of the layer.
    void openRepair(Vec2 thing) {
        tap(thing);
        wait(1);
    }
    bool isRepairOpen() const { return !sights("poolRepair_close_button.png").empty(); }
    void playUntilInView(const char* picture) {
        playUntil([&] { return see(picture).has_value(); });
    }
};

}  // namespace test

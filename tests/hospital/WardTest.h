#pragma once

#include "Classes/toolkit/Staging.h"
#include "engine/files/Files.h"
#include "support/GameTest.h"

namespace test {

enum Wish { kAloe = 1, kEyeDrops, kSaline, kInjection, kEyeMask, kXRay };

inline constexpr const char* kWink = "Character 1_Wink.mp3";
inline constexpr const char* kHand = "Tovrane Hand.png";
inline constexpr const char* kMarker = "playarea_Indication.png";

inline std::uint32_t seedStartingWith(Wish wish) {
    static std::map<std::string, std::uint32_t> seedsByThought;
    static std::uint32_t lastTried = 0;
    const std::string thought = numbered("Doctore-View_Think%d.png", wish);
    while (!seedsByThought.contains(thought)) {
        GameIn game(SceneId::Hospital, ++lastTried);
        game.wait(0.6);
        seedsByThought.emplace(game.sights("Doctore-View_Think*").at(0).name, lastTried);
    }
    return seedsByThought[thought];
}

/// A ward whose first patient wants one treatment, with the tray in.
struct WardWith : GameIn {
    explicit WardWith(Wish wish) : GameIn(SceneId::Hospital, seedStartingWith(wish)) { wait(4.3); }

    void finishTreatment() {
        playUntil([this] { return timesHeard(kWink) > 0; });
    }

    /// Down below every target, across, and let go there.
    void dropInTheWay(Vec2 thing) {
        hand.press(thing);
        hand.slideTo({thing.x, 120});
        hand.slideTo({850, 120});
        hand.lift();
        wait(0.7);
    }
};

}  // namespace test

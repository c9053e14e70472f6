#pragma once

#include "Classes/spa/Props.h"
#include "engine/widgets/ProgressTimer.h"
#include "support/GameTest.h"

namespace test {

using spa::Tool;

constexpr Vec2 kToolOnTray{130, 400};
constexpr Vec2 kCloseButton{857, 620};

/// The ward's progress bar, in percent.
inline float progress() {
    float percentage = -1;
    director().runningScene()->walk([&](Node& node) {
        if (const auto* bar = dynamic_cast<ProgressTimer*>(&node)) percentage = bar->percentage();
    });
    return percentage;
}

/// The spa with its first cat asking for a chosen treatment, and the tool lying on the tray.
class SpaVisit : public Test {
protected:
    GameIn& askFor(Tool tool) {
        for (std::uint32_t seed = 1; seed < 100; ++seed) {
            game_.emplace(SceneId::Spa, seed).wait(4);
            if (game_->see(numbered("SpaView_Tool%d.png", tool))) return *game_;
        }
        throw std::runtime_error("no first cat asks for that treatment");
    }

    void takeToolTo(Vec2 finger) { game_->drag(kToolOnTray, finger, 0.3); }

    /// The player can take over from here, and sees the level through.
    void expectFinishable() {
        game_->finish();
        EXPECT_EQ(game_->timesHeard("I AM FEELING SO GOOD AFTER THE SPA.mp3"), 1);
    }

private:
    std::optional<GameIn> game_;
};

}  // namespace test

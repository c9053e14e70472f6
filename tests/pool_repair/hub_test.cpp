#include "support/GameTest.h"

namespace test {
namespace {

constexpr Vec2 kChair{912, 495};

TEST(RepairHub, NothingCanBeOpenedUntilThePartyHasBrokenIt) {
    GameIn game(SceneId::PoolRepair);
    game.wait(14);
    game.tap(kChair);
    EXPECT_EQ(game.timesHeard("tap button.mp3"), 0);
    EXPECT_THAT(game.timesOf("sound", "speaker break.mp3"), ElementsAre(DoubleNear(8.8, 0.1)));

    game.wait(1.5);
    EXPECT_THAT(game.inView("Indication.png"), SizeIs(3));
    game.tap(kChair);
    EXPECT_EQ(game.timesHeard("tap button.mp3"), 1);
}

}  // namespace
}  // namespace test

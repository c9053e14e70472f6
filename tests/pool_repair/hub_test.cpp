/*
 * Covers the pool repair level outside its three repair layers: the party that breaks things, the
 * rings that mark them, the hose that ends the level and the ways out. `BrokenPool` waits until
 * the party is over and three things are marked. Tapping one opens a layer over the pool, and
 * mending it closes the layer and removes its ring. When speaker, chair and tiles are mended the
 * hose slides in, water is poured, and one of two closing lines is spoken before the scene
 * changes.
 */
#include "RepairTest.h"

namespace test {
namespace {

constexpr Vec2 kNext{995, 634};
constexpr Vec2 kPrevious{35, 720};
constexpr Vec2 kHose{960, 319};
constexpr std::array kClosingLines{"THE SWIMMING POOL IS ALL OK NOW .mp3", "WOW IT'S PERFECTLY OK NOW .mp3"};

TEST(RepairHub, NothingCanBeOpenedUntilThePartyHasBrokenIt) {
    GameIn game(SceneId::PoolRepair);
    game.wait(14);
    game.tap(kChair);
    // The tap sound is the evidence that a tap was accepted, so zero means the chair did not react
    // at 14 seconds.
    EXPECT_EQ(game.timesHeard("tap button.mp3"), 0);
    EXPECT_THAT(game.timesOf("sound", "speaker break.mp3"), ElementsAre(DoubleNear(8.8, 0.1)));

    game.wait(1.5);
    EXPECT_THAT(game.inView(kRing), SizeIs(3));
    // The wildcard covers the separate pictures a cat is made of.
    EXPECT_THAT(game.inView("Cat_Character_*"), IsEmpty()) << "not even a tail is left";
    game.tap(kChair);
    EXPECT_EQ(game.timesHeard("tap button.mp3"), 1);
}

// In turns, so that the toddler gets at the late steps too.
TEST(RepairHub, IsFinishedWithAToddlerButtingIn) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        BrokenPool game(seed);
        Monkey toddler(game, seed, Monkey::Exits::LeftAlone);
        // The water sound marks the point where the repair can no longer be disturbed, so both the
        // loop and the player's turn stop there.
        const auto isRefilling = [&] { return game.timesHeard("water pour in pool.mp3") > 0; };
        for (int turn = 0; turn < 30 && !isRefilling(); ++turn) {
            toddler.play(1.5);
            // The player gets at most three seconds before the toddler interrupts again. After 30
            // turns at the latest the level is simply played to its end.
            const double end = game.now() + 3;
            game.playUntil([&] { return game.now() > end || isRefilling(); });
        }
        // A second pouring would show up in the count below, whether the toddler or the player
        // caused it.
        game.finish();
        EXPECT_EQ(game.timesHeard("water pour in pool.mp3"), 1);
    }
}

TEST(RepairHub, TheHoseWorksOnceAndTheClosingLineIsHeardOut) {
    BrokenPool game;
    game.playUntilInView("poolRepair_hose_panel.png");
    game.wait(1);
    const double start = game.now();
    while (!game.isChangingScene()) game.tap(kHose);

    // The hose is tapped without pause for these seven seconds, so a tap that restarted the
    // pouring would lengthen them.
    EXPECT_NEAR(game.now() - start, 7, 0.1);
    EXPECT_EQ(game.timesHeard("water pour in pool.mp3"), 1);
    int heard = 0;
    for (const char* line : kClosingLines) {
        heard += game.timesHeard(line);
        EXPECT_EQ(game.timesStopped(line), 0);
    }
    // Which of the two lines is spoken is left open, but it must be one of them, and once.
    EXPECT_EQ(heard, 1);
}

TEST(RepairHub, AHoseCaughtSlidingInStillLiesAtItsJet) {
    BrokenPool game;
    // The tiles close soonest after their repair, before the hose comes in.
    for (const Vec2 thing : {kSpeaker, kChair, kTiles}) {
        game.openRepair(thing);
        game.playUntil([&] { return !game.isRepairOpen(); });
    }
    game.playUntilInView("poolRepair_hose_panel.png");
    // Beyond the right edge at 1024, so the picture's middle is still outside while its near end
    // can already be touched.
    ASSERT_GT(game.see("poolRepair_hose_panel.png")->position.x, 1030);
    // The last column of the canvas, the furthest right a finger can reach.
    game.tap({1023, kHose.y});
    game.wait(0.3);
    EXPECT_THAT(game.see("poolRepair_hose_tool.png").value().position, IsNear(Vec2{1023, 319}, 1));
}

TEST(RepairHub, TheClosingLineOutlivesTheBurstOnASlowDeviceToo) {
    BrokenPool game;
    game.playUntil([&] { return game.timesHeard("water pour in pool.mp3") > 0; });
    while (game.timesStopped("water pour in pool.mp3") == 0) game.wait(kFrameSeconds);
    // Five frames of 0.07 seconds, 0.35 in total, go straight to the director because `wait`
    // advances in ordinary short frames. With such long steps several timed events can fall into
    // one frame, and the line must survive that.
    for (int frame = 0; frame < 5; ++frame) director().update(0.07);

    EXPECT_EQ(game.timesHeard(kClosingLines[0]) + game.timesHeard(kClosingLines[1]), 1);
    for (const char* line : kClosingLines) EXPECT_EQ(game.timesStopped(line), 0);
}

TEST(RepairHub, TheMendedSpeakerSwitchesTheMusic) {
    BrokenPool game;
    game.openRepair(kSpeaker);
    game.playUntil([&] { return !game.isRepairOpen(); });
    const auto partyStarts = [&] { return game.timesOf("music", "Music track.mp3").size(); };
    const auto gentleStarts = [&] { return game.timesOf("music", "MUSIC.mp3").size(); };
    // Both tracks may have started before the repair, so the checks compare with the counts up to
    // here.
    const auto party = partyStarts();
    const auto gentle = gentleStarts();

    game.tap(kSpeaker);
    game.wait(1);
    // One second after the first tap is too early and is ignored; the tap another second later
    // switches back to the gentle music.
    game.tap(kSpeaker);
    EXPECT_EQ(partyStarts(), party + 1);
    EXPECT_EQ(gentleStarts(), gentle) << "it is still switching on";
    game.wait(1);
    game.tap(kSpeaker);
    EXPECT_EQ(gentleStarts(), gentle + 1);
}

TEST(RepairHub, ALayerCoversTheWaysOutUntilItIsClosedInMidDrag) {
    const std::pair<Vec2, Vec2> thingsAndTools[] = {{kSpeaker, {734, 241}}, {kChair, {669, 272}}, {kTiles, {950, 190}}};
    for (const auto& [thing, tool] : thingsAndTools) {
        for (bool byBackKey : {true, false}) {
            BrokenPool game;
            game.openRepair(thing);
            // The exits lie under the open layer and must not respond.
            for (Vec2 exit : {kHomeButton, kNext, kPrevious}) game.tap(exit);
            game.wait(3);
            game.down(tool);
            game.move(tool + Vec2{0, -20});
            // The layer goes while the first finger is still dragging. That finger is lifted only
            // after the layer has closed, so its end arrives with no tool left to receive it.
            byBackKey ? game.back() : game.down(kClose, 1);
            game.wait(0.7);
            game.up(tool);

            EXPECT_EQ(game.scene(), "Pool_Repair");
            EXPECT_FALSE(game.isRepairOpen());
            // Three rings mean that opening and closing a layer has not counted as a repair.
            EXPECT_THAT(game.inView(kRing), SizeIs(3));
            // Holds trivially as 0 = 0 where no drill was started; for the tiles it shows that
            // closing ends the running loop.
            EXPECT_EQ(game.timesStopped("Drill new.mp3"), game.timesHeard("Drill new.mp3"));
        }
    }
}

TEST(RepairHub, HomeAndBackKeyLeadToTheLevelScreenAndTheNextVisitStartsBroken) {
    for (bool byBackKey : {true, false}) {
        BrokenPool game;
        game.openRepair(kChair);
        game.playUntil([&] { return !game.isRepairOpen(); });
        byBackKey ? game.back() : game.tap(kHomeButton);
        game.wait(2);
        EXPECT_EQ(game.scene(), "Level_Screen");

        game.open(SceneId::PoolRepair);
        game.wait(15.5);
        // The chair was mended before leaving, so a third ring shows that progress is not carried
        // into the next visit.
        EXPECT_THAT(game.inView(kRing), SizeIs(3));
    }
}

TEST(RepairHub, TheArrowsChooseItsNeighboursFromTheFirstFrame) {
    for (const auto& [arrow, chainNumber, scene] :
         {std::tuple{kNext, 6, "Swiming_Pool_Clening_View"}, {kPrevious, 4, "smoothy"}}) {
        GameIn game(SceneId::PoolRepair);
        game.tap(arrow);
        // Checked before any time passes: the tap itself sets the number, and the scene follows
        // later.
        EXPECT_EQ(globals.isSelectedLevel, chainNumber);
        game.wait(1.5);
        EXPECT_EQ(game.scene(), scene);
    }
}

}  // namespace
}  // namespace test

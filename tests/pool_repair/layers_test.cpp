/*
 * Works through the three repair layers step by step: the chair is sawn, fitted with a leg, nailed
 * and hammered; the speaker is unscrewed and rewired; the tiles are drilled out and replaced. Each
 * test opens a layer in `BrokenPool`, brings it to the step in question by hand or with the
 * automatic player, then drags tools or strokes across exact points. Waits between steps give the
 * next tool time to arrive. Recurring themes are that a thing dropped amiss returns to its place,
 * and that a cancelled touch leaves it held until the next touch ends.
 */
#include "RepairTest.h"

namespace test {
namespace {

constexpr Vec2 kScrewdriver{734, 241};
// The two ends of each wire, which one stroke has to connect.
constexpr Vec2 kRedEnds[] = {{406, 453}, {472, 508}};
constexpr Vec2 kBlueEnds[] = {{605, 274}, {676, 302}};

/// One stroke that touches the points and nothing between them.
void visit(BrokenPool& game, std::initializer_list<Vec2> points) {
    // The loop moves to this first point again, so it counts as visited even where merely pressing
    // down does not.
    game.down(*points.begin());
    for (Vec2 point : points) {
        game.move(point);
        game.wait(kFrameSeconds);
    }
    game.up(*std::rbegin(points));
}

TEST(RepairLayers, TheCloseButtonCutsTheWaitAfterAFinishedRepairShort) {
    for (const auto& [thing, state] : {std::pair{kSpeaker, &globals.isSpeakerDone},
                                       {kChair, &globals.isChairDone},
                                       {kTiles, &globals.isTilesDone}}) {
        BrokenPool game;
        game.openRepair(thing);
        // `state` points to the live global, and the reference capture makes the lambda read it
        // anew on each check rather than compare a copy.
        game.playUntil([&done = *state] { return done != Repair::Broken; });
        // The repair is done but the layer lingers. Closing it in that interval must still count,
        // which leaves two rings of three.
        ASSERT_TRUE(game.isRepairOpen());
        game.tap(kClose);
        game.wait(0.6);
        EXPECT_FALSE(game.isRepairOpen());
        EXPECT_THAT(game.inView(kRing), SizeIs(2));
    }
}

TEST(ChairRepair, OnlyNineStrokesToAndFroCutTheLeg) {
    BrokenPool game;
    game.openRepair(kChair);
    game.wait(3);
    game.drag({669, 272}, {548, 373}, 0.3);

    constexpr Vec2 kLeft{380, 395};
    constexpr Vec2 kRight{418, 395};
    // Repeats on one side add nothing, so these eleven points amount to eight: left, right, left,
    // right, left, right, left, right. That is one short of the nine needed.
    visit(game, {kLeft, kLeft, kLeft, kRight, kRight, kLeft, kRight, kLeft, kRight, kLeft, kRight});
    game.wait(4);
    EXPECT_FALSE(game.see("poolRepair_leg_fixed2.png"));
    EXPECT_EQ(game.timesStopped("wood cut with jigsaw.mp3"), 1);

    // The count outlives the lifted finger; these strokes alone would be too few.
    visit(game, {kLeft});
    visit(game, {kRight, kLeft, kRight});
    game.wait(4);
    EXPECT_TRUE(game.see("poolRepair_leg_fixed2.png"));
    // The strokes go on past the ninth, and the leg must not come off a second time.
    EXPECT_EQ(game.timesHeard("object out.mp3"), 1);
}

TEST(ChairRepair, BlowsCountOnlyASecondApart) {
    BrokenPool game;
    game.openRepair(kChair);
    game.playUntilInView("poolRepair_hammer_tool.png");
    game.wait(1);
    game.drag({701, 520}, {484, 442}, 0.3);
    // Taps take up time of their own, so the ninety of them stretch over three blows, while the
    // ones in between stay without effect.
    for (int tap = 0; tap < 90; ++tap) game.tap({540, 458});

    EXPECT_EQ(game.timesHeard("Hammer.mp3"), 3);
    EXPECT_EQ(globals.isChairDone, Repair::TakenOver);
}

TEST(ChairRepair, EachThingDroppedAmissOrLostWithAFingerGoesBackAndTheChairIsStillMended) {
    constexpr Vec2 kAside{900, 150};
    constexpr Vec2 kIcon{669, 272};
    constexpr Vec2 kToolPlace{720, 545};
    BrokenPool game;
    game.openRepair(kChair);
    game.wait(3);
    const auto at = [&](const char* picture) { return game.see(picture).value().position; };

    game.drag(kIcon, kAside, 0.3);
    // Dropped away from the leg, the saw returns to its icon by itself.
    EXPECT_THAT(at("poolRepair_woodSaw_icon.png"), IsNear(kIcon, 1));
    game.down(kIcon);
    game.move(kAside);
    game.cancel();
    // The cancelled touch left the saw in hand, so a touch elsewhere is needed to release it.
    game.tap({600, 150});
    EXPECT_THAT(at("poolRepair_woodSaw_icon.png"), IsNear(kIcon, 1)) << "the next touch's end lets go";

    game.drag(kIcon, {548, 373}, 0.3);
    // Nine alternating points, just enough to cut through.
    visit(game,
          {{380, 395}, {418, 395}, {380, 395}, {418, 395}, {380, 395}, {418, 395}, {380, 395}, {418, 395}, {380, 395}});
    game.wait(3.6);
    game.drag({698, 417}, kAside, 0.3);
    EXPECT_THAT(at("poolRepair_leg_fixed2.png"), IsNear(Vec2{698, 417}, 1));
    game.drag({698, 417}, {484, 472}, 0.3);

    game.wait(2.1);
    // The nail is gripped slightly off its resting place at {720, 545}, and it must return to that
    // place, not to where the finger took hold.
    game.down({721, 522});
    game.move(kAside);
    game.cancel();
    game.tap({600, 150});
    EXPECT_THAT(at("poolRepair_nail01.png"), IsNear(kToolPlace, 1));
    game.drag(kToolPlace, {484, 372}, 0.3);

    game.wait(3.1);
    game.drag({701, 520}, kAside, 0.3);
    EXPECT_THAT(at("poolRepair_hammer_tool.png"), IsNear(kToolPlace, 1));
    game.drag(kToolPlace, {484, 442}, 0.3);
    for (int blow = 0; blow < 3; ++blow) {
        game.tap({540, 458});
        // Slightly more than the second that has to lie between two blows.
        game.wait(1.1);
    }
    EXPECT_EQ(globals.isChairDone, Repair::TakenOver);
}

// A turning screwdriver and a running drill loop their sound. Coming back to the game resumes whatever was only
// paused, so a loop that was paused at the end of its turn would play on for good.
TEST(RepairLayers, NoToolKeepsItsLoopPastItsTurnNorGetsItBackWithTheGame) {
    for (const auto& [thing, loop] : {std::pair{kSpeaker, "screwdriver.mp3"}, {kTiles, "Drill new.mp3"}}) {
        BrokenPool game;
        game.openRepair(thing);
        // The init-capture gives the lambda a plain variable, because a structured binding itself
        // could not be captured before C++20.
        game.playUntil([&, loop = loop] { return game.timesHeard(loop) > 0; });
        game.wait(1);
        // The tool's turn is over by now. Pausing and resuming would revive a loop that had been
        // paused rather than stopped.
        game.pause();
        game.resume();
        game.wait(0.5);
        EXPECT_THAT(game.audio().loops(), Not(Contains(loop)));
    }
}

TEST(SpeakerRepair, NoScrewTurnsBeforeACornerIsChosen) {
    BrokenPool game;
    game.openRepair(kSpeaker);
    game.tap(kScrewdriver);
    game.wait(2);
    // This point is away from the corners, so the screwdriver must go back and the tap that
    // follows must stay silent.
    game.drag(kScrewdriver, {480, 250}, 0.3);
    game.tap({480, 265});
    EXPECT_EQ(game.timesHeard("screwdriver.mp3"), 0);
    EXPECT_THAT(game.see("poolRepair_screwdriver_01.png")->position, IsNear(kScrewdriver, 1));
}

TEST(SpeakerRepair, TheScrewsComeOutClockwiseFromTheChosenCorner) {
    BrokenPool game;
    game.openRepair(kSpeaker);
    game.wait(2);
    game.drag(kScrewdriver, {610, 45}, 0.3);
    // With y pointing up, the handles run lower right, lower left, upper left, upper right, which
    // is clockwise from the corner the tool was dropped on.
    for (int turns = 0; Vec2 handle : {Vec2{615, 54}, {358, 56}, {357, 428}, {616, 430}}) {
        game.tap(handle);
        // The second tap arrives while the screw is already turning and must not start the sound
        // again.
        game.tap(handle);
        game.wait(1.7);
        EXPECT_EQ(game.timesHeard("screwdriver.mp3"), ++turns);
        EXPECT_EQ(game.timesStopped("screwdriver.mp3"), turns);
    }
}

TEST(SpeakerRepair, AWireNeedsBothEndsInOneStrokeAndHoldsUpTheOthers) {
    BrokenPool game;
    game.openRepair(kSpeaker);
    game.playUntil([&] { return game.timesHeard("screwdriver.mp3") == 4; });
    game.wait(4.1);

    // Touching the same end twice is no connection.
    visit(game, {kRedEnds[0], kRedEnds[0]});
    // Both blue ends are in this stroke, yet the blue wire stays open because the red one was
    // touched first and left unfinished.
    visit(game, {kRedEnds[1], kBlueEnds[0], kBlueEnds[1]});
    EXPECT_THAT(game.inView("*WireWhole.png"), IsEmpty());
    // The blue ends are taken in reverse, so the direction along a wire does not matter.
    visit(game, {kRedEnds[0], kRedEnds[1], kBlueEnds[1], kBlueEnds[0]});
    EXPECT_THAT(game.inView("*WireWhole.png"), SizeIs(2));
}

TEST(SpeakerRepair, AScrewLeftAboveTheCanvasComesBackToTheTray) {
    BrokenPool game;
    game.openRepair(kSpeaker);
    game.playUntil([&] { return game.timesHeard("cable joint.mp3") > 0 && !game.see("poolRepair_blueLeft1.png"); });
    game.wait(5);
    game.down({208, 176});
    // Almost at the top of the 768 high canvas, where a screw left behind could hardly be gripped
    // again.
    game.move({100, 765});
    game.cancel();
    game.tap({238, 176});
    EXPECT_THAT(game.inView("poolRepair_screw_03.png"), SizeIs(4));
}

TEST(TilesRepair, TheDrillStaysBelowItsCeilingAndIsSilentWhenLetGo) {
    BrokenPool game;
    game.openRepair(kTiles);
    game.wait(2);
    // At finger height 520 the drill does not reach the tile; at 519 in the next stroke it does,
    // so the limit is tested to the unit.
    visit(game, {{950, 190}, {424, 520}});
    EXPECT_EQ(game.timesHeard("tiles break with drill.mp3"), 0);
    visit(game, {{780, 242}, {424, 519}});
    game.wait(0.1);
    EXPECT_EQ(game.timesHeard("tiles break with drill.mp3"), 1);
    // One stop for each of the two strokes, including the one that broke nothing.
    EXPECT_EQ(game.timesStopped("Drill new.mp3"), 2);
}

TEST(TilesRepair, TheHandStillShowsAfterTheDrillWasSnatchedEarly) {
    BrokenPool game;
    game.openRepair(kTiles);
    // Catches the drill while it is still sliding in. If it is not in view within 0.9 seconds, the
    // rest would test nothing, hence the assertion.
    ASSERT_TRUE(game.hand.waitUntil([&] { return game.see("poolRepair_drill_tool_1.png").has_value(); }, 0.9));
    game.tap({1023, 190});
    // Eleven breaks bring the layer to its next step, where the hand should appear.
    game.playUntil([&] { return game.timesHeard("tiles break with drill.mp3") == 11; });
    game.wait(3);
    EXPECT_TRUE(game.see("Tovrane Hand.png"));
}

TEST(TilesRepair, APieceGoesHomeFromTheWrongGapOrALostFinger) {
    BrokenPool game;
    game.openRepair(kTiles);
    game.playUntilInView("poolRepair_tiles04_puzzle.png");
    game.wait(0.6);
    visit(game, {{897, 127}, {370, 286}});
    game.down({889, 317});
    game.move({100, 765});
    game.cancel();
    // Ends the hold on the piece whose finger was cancelled.
    game.tap({121, 97});
    game.wait(0.3);

    EXPECT_EQ(game.timesHeard("joint tile.mp3"), 0);
    // `sights` finds a piece even if it lies outside the view, and `at(0)` throws if there is none
    // at all.
    EXPECT_THAT(game.sights("poolRepair_tiles03_puzzle.png").at(0).position, IsNear(Vec2{897, 127}, 1));
    EXPECT_THAT(game.sights("poolRepair_tiles04_puzzle.png").at(0).position, IsNear(Vec2{889, 317}, 1));
}

}  // namespace
}  // namespace test

/*
 * Plays spa treatments through scripted touches and judges them by the sounds heard and the
 * pictures in view. A test takes its game from askFor, which builds a new game for each seed it
 * tries until the first cat wants the given tool. A reference from an earlier askFor is therefore
 * dead after the next call, and sound counts start again from nothing. Within one game the counts
 * add up across resets, so checks made after a reset must allow for what was heard before it.
 */
#include <functional>

#include "spa/SpaTest.h"

namespace test {
namespace {

constexpr Vec2 kFace{484, 500};
constexpr Vec2 kLegs{452, 30};
constexpr Vec2 kTank{493, 77};
constexpr Vec2 kWaxTray{247, 81};
constexpr Vec2 kPimples[] = {{584, 512}, {481, 338}, {676, 342}, {578, 286}};

// Expects the wax tool to have been taken to the legs already. The first wait lets the close-up
// open before the spatula is pressed, and the finger stays down across all four zones.
void waxEveryZone(GameIn& game) {
    game.wait(0.6);
    game.hand.press({289, 330});
    for (Vec2 zone : {Vec2{459, 436}, Vec2{556, 425}, Vec2{561, 258}, Vec2{452, 265}}) game.hand.rub(zone, 52);
    game.hand.lift();
}

TEST_F(SpaVisit, AToolLetGoTooEarlyGoesBackAndIsAskedForAgain) {
    GameIn& game = askFor(spa::kSpotCream);
    takeToolTo({800, 200});
    game.wait(1);
    // The tool rests with its position at (142, 386), while kToolOnTray is just a point to touch
    // on it. Contains is used because the bubble can show the same picture.
    EXPECT_THAT(game.inView("SpaView_Tool1.png"), Contains(Field(&Sight::position, Vec2{142, 386})));
    EXPECT_TRUE(game.see("Spaview_PopBox.png"));
    EXPECT_TRUE(game.see("Setting_menu.png"));
    EXPECT_FALSE(game.see("Tovrane Hand.png"));
    // The hint hand is still away 1 s after the release and must be back by 2.1 s.
    game.wait(1.1);
    EXPECT_TRUE(game.see("Tovrane Hand.png"));
}

TEST_F(SpaVisit, APimplePoppedWhileItGrowsStaysPoppedUntilAReset) {
    GameIn& game = askFor(spa::kSpotCream);
    game.down(kToolOnTray);
    game.move(kFace);
    game.up(kFace);
    game.wait(0.1);
    // The taps begin 0.1 s after the drop, while the pimples are still growing; twenty of them on
    // one pimple may make one pop.
    for (int again = 0; again < 20; ++again) game.tap(kPimples[0]);
    EXPECT_EQ(game.timesHeard("pimple push.mp3"), 1);

    game.tap(kCloseButton);
    game.wait(3);
    takeToolTo(kFace);
    game.wait(0.5);
    for (Vec2 pimple : kPimples) {
        // Checked before each tap, so the fourth check proves that three pops are not enough. Had
        // the pop from before the reset still counted, the burst would come after the third tap
        // and fail here.
        EXPECT_EQ(game.timesHeard("particle 2.mp3"), 0);
        game.tap(pimple);
    }
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 1);
}

TEST_F(SpaVisit, ASliceGoesBackFromAMissAndACoveredEyeRefusesAnother) {
    GameIn& game = askFor(spa::kCucumber);
    takeToolTo(kFace);
    game.wait(1);
    game.drag({276, 270}, {300, 150}, 0.2);
    EXPECT_TRUE(game.see("SpaView_Tool2.png"));
    // Gives the missed slice time to return, since the next drag picks it up from the same point.
    game.wait(0.6);
    // Both drags end on the same eye, so the second must be refused and the sound stays at one.
    for (int slice = 0; slice < 2; ++slice) {
        game.drag({276, 270}, {481, 314}, 0.3);
        game.wait(0.5);
    }
    EXPECT_EQ(game.timesHeard("Cucumber put.mp3"), 1);
    expectFinishable();
}

TEST_F(SpaVisit, AResetLeavesNothingOfTheEyeMaskBehind) {
    GameIn& game = askFor(spa::kCucumber);
    takeToolTo(kFace);
    game.wait(1);
    game.down({276, 270});
    game.move({481, 314});
    // The reset comes while the finger still holds a slice over the eye. The release that follows
    // must not lay that slice on a close-up that has gone.
    game.back();
    game.up({481, 314});
    game.wait(1);
    EXPECT_THAT(game.inView("Spaview_picle_*"), IsEmpty()) << "the second slice was still growing";

    game.playUntil([&] { return game.timesHeard("Time clock.mp3") > 0; });
    game.tap(kCloseButton);
    // Read after the tap, so ticks up to the reset are allowed and a later one fails the
    // comparison.
    const int ticks = game.timesHeard("Time clock.mp3");
    game.wait(7);
    EXPECT_EQ(game.timesHeard("Time clock.mp3"), ticks);
    EXPECT_THAT(game.inView("Indication.png"), IsEmpty());
    expectFinishable();
}

TEST_F(SpaVisit, ThePedicureEndsOnTheTankHoweverOftenDoneIsPressed) {
    GameIn& game = askFor(spa::kAquarium);
    takeToolTo({487, 20});
    game.wait(1);
    // Calling value() throws if the button is not in view, so this also requires Done to stay
    // there between presses.
    for (int again = 0; again < 3; ++again) game.tap(game.see("SpaView_done.png").value().centre());
    EXPECT_EQ(game.timesHeard("I AM LOVING THIS .mp3"), 0);
    game.tap(kTank);
    EXPECT_EQ(game.timesHeard("I AM LOVING THIS .mp3"), 1);
}

TEST_F(SpaVisit, AToolThatHasOpenedItsCloseUpCannotBeCaughtAsItLeaves) {
    for (Tool tool : {spa::kSpotCream, spa::kCucumber, spa::kWax}) {
        GameIn& game = askFor(tool);
        game.down(kToolOnTray);
        game.move(tool == spa::kWax ? kLegs : kFace);
        game.up(kFace);
        // The touch follows the release with no wait, while the tool is still on its way out. The
        // one sound allowed is that of the first pick-up; catching the tool again would make it
        // two.
        game.tap(tool == spa::kWax ? kToolOnTray : kFace + Vec2{0, 100});
        EXPECT_EQ(game.timesHeard("tap button.mp3"), 1) << "tool " << tool;
    }
}

TEST_F(SpaVisit, TheFishHealTheFeetInSevenTicksHoweverOftenTheyAreStarted) {
    GameIn& game = askFor(spa::kAquarium);
    takeToolTo({487, 20});
    game.wait(1);
    game.tap(game.see("SpaView_pannelFish03.png").value().centre());
    game.tap(kTank);
    // At 6.5 s six ticks have passed and a faint trace of red, opacity 15, remains; by 7.1 s the
    // seventh has cleared it. A second countdown begun by the extra tap would clear it sooner.
    game.wait(6.5);
    EXPECT_THAT(game.inView("SpaView_smallFish*"),
                AllOf(SizeIs(3), Each(Field(&Sight::name, "SpaView_smallFish03.png"))));
    EXPECT_EQ(game.see("Spaview_redLeg_01.png").value().opacity, 15);
    game.wait(0.6);
    EXPECT_FALSE(game.see("Spaview_redLeg_*"));
    EXPECT_TRUE(game.see("Indication.png"));
}

TEST_F(SpaVisit, TheBlowerHumsOnceAndCannotBeCaughtAsItLeaves) {
    GameIn& game = askFor(spa::kBlower);
    game.down(kToolOnTray);
    game.cancel();
    game.tap(kToolOnTray);
    // One stop for the cancelled touch and one for the tap: either way of ending a hold must
    // silence the blower.
    EXPECT_EQ(game.timesStopped("blower.mp3"), 2);

    game.down(kToolOnTray);
    // The limit on the game's clock ends the loop if the arm never gets dry, so the test fails
    // instead of hanging.
    while (game.timesHeard("particle 2.mp3") == 0 && game.now() < 30) {
        const auto wet = game.see("SpaView_paleArm_*");
        // The finger goes 30 left of and 180 below the patch still wet, because the blower works
        // above the finger. With no patch in view it aims from (507, 502), which gives (477, 322).
        game.hand.rub((wet ? wet->position : Vec2{507, 502}) - Vec2{30, 180}, 1);
    }
    game.hand.lift();
    game.tap(game.see("SpaView_Tool5.png").value().centre());
    // Three pick-ups have started the hum: the cancelled one, the tap and the long hold. The tap
    // on the leaving blower must not add a fourth.
    EXPECT_EQ(game.timesHeard("blower.mp3"), 3);
    expectFinishable();
}

TEST_F(SpaVisit, AShowerThatIsOnlyHeldUpRinsesInTheEnd) {
    GameIn& game = askFor(spa::kCream);
    game.playUntil([&] { return game.timesHeard("LOVELY .mp3") > 0; });
    game.wait(3);
    game.down({96, 470});
    game.cancel();
    game.down({96, 470});
    game.move({150, 400});
    // The finger stays still and is not lifted. Cream must remain after 24 s and be gone by 26.6
    // s, so holding the shower is slow but does end the step.
    game.wait(24);
    EXPECT_TRUE(game.see("SpaView_bodyCream_*"));
    game.wait(2.6);
    EXPECT_FALSE(game.see("SpaView_bodyCream_*"));
    EXPECT_EQ(game.timesStopped("shower.mp3"), 2);
    EXPECT_GT(game.timesHeard("SINGLE CLAP.mp3"), 0);
}

TEST_F(SpaVisit, EveryStripThatIsNotPulledOffGoesHome) {
    GameIn& game = askFor(spa::kWax);
    takeToolTo(kLegs);
    waxEveryZone(game);
    // Keyed by picture name, so the comparison does not depend on the order in which the strips
    // are listed. Strips sharing a name would collapse into one entry and fail the size check
    // below.
    const auto places = [&] {
        std::map<std::string, Vec2> byName;
        for (const Sight& strip : game.inView("Spaview_popupwhiteLeg_*")) byName[strip.name] = strip.position;
        return byName;
    };
    const auto laid = places();
    ASSERT_THAT(laid, SizeIs(4));

    // One is dropped where the tray has not yet arrived, and one is lost to a cancelled touch.
    game.drag({466, 549}, kWaxTray, 0.05);
    game.wait(0.5);
    game.down({554, 542});
    game.move({800, 200});
    game.cancel();
    game.wait(0.5);
    // The third way to let go: a plain tap that moves the strip nowhere.
    game.tap({557, 368});
    game.wait(0.5);
    EXPECT_EQ(places(), laid);
    EXPECT_EQ(game.timesHeard("wax remove.mp3"), 0);
}

TEST_F(SpaVisit, TheSpatulaCannotBeCaughtAsItLeaves) {
    GameIn& game = askFor(spa::kWax);
    takeToolTo(kLegs);
    waxEveryZone(game);
    // Touches the spatula straight after the lift that ended the waxing. If the tap caught it, it
    // would still be in view a second later.
    game.tap(game.see("SpaView_waxtool_Stick.png").value().centre());
    game.wait(1);
    EXPECT_FALSE(game.see("SpaView_waxtool_Stick.png"));
}

TEST_F(SpaVisit, TheWaxStartsAfreshAfterAReset) {
    GameIn& game = askFor(spa::kWax);
    game.down(kToolOnTray);
    game.move({300, 300});
    game.back();
    game.up({300, 300});
    game.wait(3);
    EXPECT_FALSE(game.see("SpaViewwaxtool_01.png"));
    EXPECT_FALSE(game.see("Indication.png"));
    // One on the tray and one in the bubble, so the tool dropped by the back key has gone home and
    // left no copy.
    EXPECT_THAT(game.inView("SpaView_Tool4.png"), SizeIs(2));

    takeToolTo(kLegs);
    waxEveryZone(game);
    // Slow enough for the tray to arrive, unlike a drag of 0.05 s, so this strip does come off and
    // the reset starts from a half-done job.
    game.drag({466, 549}, kWaxTray, 0.4);
    ASSERT_EQ(game.timesHeard("wax remove.mp3"), 1);
    game.tap(kCloseButton);
    game.wait(3);
    EXPECT_FALSE(game.see("Tovrane Hand.png")) << "the hands were about to show";

    takeToolTo(kLegs);
    game.wait(0.6);
    game.down({289, 330});
    // All four zones must ask for wax again, including the one whose strip was pulled off before
    // the reset.
    EXPECT_THAT(game.inView("rub_indication.png"), SizeIs(4));
    game.cancel();
    waxEveryZone(game);
    game.wait(1.1);
    EXPECT_THAT(game.inView("Tovrane Hand.png"), SizeIs(4));
    EXPECT_THAT(game.inView("Spaview_popupwhiteLeg_*"), SizeIs(4));
    expectFinishable();
}

TEST_F(SpaVisit, AToddlerInTheMiddleOfAnyStepLeavesItFinishable) {
    const auto byThePlayer = [](GameIn& game, const char* step) {
        game.playUntil([&] { return game.timesHeard(step) > 0; });
    };
    const auto rubbing = [](Vec2 finger) {
        // The finger is captured by value because the returned function is kept in the table and
        // runs after this call has ended.
        return [finger](GameIn& game, const char*) {
            game.hand.press(kToolOnTray);
            game.hand.rub(finger, 20);
            game.hand.lift();
        };
    };
    // Each row brings a fresh game into the middle of one step. The sound proves that the step was
    // reached, and the same tool may appear in several rows.
    const struct {
        Tool tool;
        /// Heard once the step has begun.
        const char* step;
        std::function<void(GameIn&, const char*)> reach;
    } steps[] = {
        {spa::kSpotCream, "pimple push.mp3", byThePlayer},
        {spa::kCucumber, "Cucumber put.mp3", byThePlayer},
        {spa::kCucumber, "Cucumber pick out.mp3", byThePlayer},
        {spa::kAquarium, "glass tank put.mp3", byThePlayer},
        {spa::kWax, "wax mask.mp3",
         [](GameIn& game, const char*) {
             game.drag(kToolOnTray, kLegs, 0.3);
             game.wait(0.6);
             game.hand.press({289, 330});
             // Rubs a single zone, which leaves the waxing begun but unfinished.
             game.hand.rub({459, 436}, 30);
             game.hand.lift();
         }},
        {spa::kWax, "wax remove.mp3", byThePlayer},
        {spa::kBlower, "blower.mp3", rubbing(Vec2{507, 502} - Vec2{30, 180})},
        {spa::kCream, "blue mask.mp3", rubbing(Vec2{486, 481} - Vec2{0, 120})},
        {spa::kCream, "shower.mp3",
         [](GameIn& game, const char*) {
             game.playUntil([&] { return game.timesHeard("LOVELY .mp3") > 0; });
             game.wait(3);
             game.drag({96, 470}, {300, 450}, 0.3);
         }},
    };
    for (const auto& [tool, step, reach] : steps) {
        GameIn& game = askFor(tool);
        reach(game, step);
        ASSERT_GT(game.timesHeard(step), 0) << step;
        // A bar above 0 would mean the treatment was already over, and the toddler would be
        // disturbing the wrong moment.
        ASSERT_EQ(progress(), 0) << step << ": the treatment is still under way";
        game.letToddlerPlay(tool, 20);
        expectFinishable();
    }
}

}  // namespace
}  // namespace test

/*
 * Plays visits to the hospital through simulated fingers and judges them by what is seen and
 * heard: pictures, sounds, loops still playing and scene changes. WardWith starts a visit with a
 * chosen first wish, while GameIn starts one from a seed. A test then touches fixed screen points,
 * lets game time pass with wait and reads the recorded times of sounds and scenes. Moving a tool
 * or button on the screen therefore means changing the points here too.
 */
#include "hospital/WardTest.h"

namespace test {
namespace {

constexpr Vec2 kWardHomeButton{50, 720};
constexpr const char* kThanks = "THANKS FOR ALL YOUR HELP .mp3";
// Their order does not matter, because the test counts how many of the lines were heard exactly
// once.
constexpr const char* kComplaints[] = {
    "AW ALOVERA .mp3",           "NEED TO PUT THE EYE DROPS.mp3", "THE SALINE WILL HELP ME .mp3",
    "AW TIME FOR INJECTION.mp3", "AW THE EYE MASK .mp3",          "AW X-RAY .mp3"};

TEST(Ward, AVisitTreatsEachCatOnceWithFourDifferentTreatments) {
    for (Wish first : {kAloe, kEyeDrops, kSaline, kInjection, kEyeMask, kXRay}) {
        WardWith game(first);
        std::set<int> patients;
        // The stop condition doubles as a sampler: each time it is asked, it notes the selected
        // cat, and the set drops the repeats.
        game.playUntil([&] {
            patients.insert(globals.Character_Selected);
            return game.scene() == "Level_Screen";
        });

        EXPECT_THAT(patients, SizeIs(4));
        // Counts the lines heard once, not the total. Four lines heard 1, 1, 2 and 0 times would
        // give 2, so a repeated treatment fails as surely as a missing one.
        EXPECT_EQ(std::ranges::count(kComplaints, 1, [&](const char* line) { return game.timesHeard(line); }), 4);
        EXPECT_EQ(game.timesHeard(kWink), 4);
        const double thanked = game.timesOf("sound", kThanks).at(0);
        // A single matcher also demands that the level screen was opened just once.
        EXPECT_THAT(game.timesOf("scene", "Level_Screen"), ElementsAre(DoubleNear(thanked + 3.9, 0.1)));
        EXPECT_THAT(game.audio().loops(), IsEmpty());
    }
}

TEST(Ward, StaysFinishableAfterAToddler) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        GameIn game(SceneId::Hospital, seed);
        // The same seed drives the game and the toddler, so the number in the message is enough to
        // replay a failure.
        game.letToddlerPlay(seed, 30);
        EXPECT_NO_THROW(game.finish()) << "seed " << seed;
    }
}

TEST(Ward, InMidDragHomeIsDeafButTheBackKeyLeaves) {
    WardWith game(kAloe);
    game.hand.press({166, 460});
    // The 1 marks a second finger; the first is still holding the aloe.
    game.down(kWardHomeButton, 1);
    game.wait(2);
    EXPECT_EQ(game.scene(), "Doctore_View");

    game.back();
    game.wait(1);
    EXPECT_EQ(game.scene(), "Level_Screen");
    // The drag may have started the tool's loop, which must not play on after the scene is left.
    EXPECT_THAT(game.audio().loops(), IsEmpty());
}

TEST(Ward, HomeLeavesWithoutTouchingTheDripBesideIt) {
    WardWith game(kSaline);
    game.tap(kWardHomeButton);
    game.wait(1.4);
    EXPECT_EQ(game.scene(), "Level_Screen");
    EXPECT_EQ(game.timesHeard("iv pit in hand.mp3"), 0);
}

TEST(Ward, HomeDuringTheFarewellLeavesOnlyOnce) {
    // A visit that ends in a pop-up, whose closing turns touch on again.
    for (std::uint32_t seed = 1;; ++seed) {
        GameIn game(SceneId::Hospital, seed);
        game.playUntil([&] { return game.timesHeard(kThanks) > 0; });
        // Tries seeds until a visit ends with one of these two tools. The loop has no upper bound
        // and ends by the return below or a failed assertion.
        if (!game.see("Doctore_pannelteaBag_04.png") && !game.see("Doctore_Inj_Injection_panel.png")) continue;
        // wait takes a duration, so the wanted moment is turned into one: with thanks at 40.0 and
        // now at 40.1, it waits 2.7 seconds. The tap then comes before the visit would leave by
        // itself, 3.9 seconds after the thanks.
        game.wait(game.timesOf("sound", kThanks).at(0) + 2.8 - game.now());
        game.tap(kWardHomeButton);
        // Ties the last button sound to this very tap. If the tap had not been taken, the single
        // scene change below would prove nothing.
        ASSERT_DOUBLE_EQ(game.timesOf("sound", "tap button.mp3").back(), game.now() - 2 * kFrameSeconds);
        // Runs past the 3.9 second mark, so that a second departure would be recorded.
        game.wait(4);
        EXPECT_THAT(game.timesOf("scene", "Level_Screen"), SizeIs(1));
        return;
    }
}

TEST(Ward, AToolDroppedShortOfThePatientGoesBackToTheTray) {
    struct Tool {
        Wish wish;
        const char* picture;
        Vec2 onTray;
    };
    // The drip has no entry, as it is worked by taps in the SalineDrip test.
    constexpr Tool kTools[] = {{kAloe, "DoctoreView_aloevera.png", {166, 460}},
                               {kEyeDrops, "DoctoreView_eyewash.png", {156, 446}},
                               {kInjection, "Doctore_Inj_Injection_panel.png", {151, 405}},
                               {kEyeMask, "Doctore_pannelteaBag_04.png", {181, 420}},
                               {kXRay, "Doctore_View_xray_panel.png", {151, 400}}};
    for (const Tool& tool : kTools) {
        WardWith game(tool.wish);
        game.dropInTheWay(tool.onTray);
        const auto back = game.see(tool.picture);
        // Must stop the test here, because the next lines read through the optional.
        ASSERT_TRUE(back) << tool.picture;
        EXPECT_THAT(back->position, IsNear(tool.onTray, 1)) << tool.picture;
        EXPECT_EQ(back->opacity, 255) << tool.picture;
        EXPECT_TRUE(game.see(kHand)) << tool.picture;
        // Shows that the returned tool can still be picked up and used.
        EXPECT_NO_THROW(game.finishTreatment()) << tool.picture;
    }
}

TEST(AloeVera, APatchGoesOnTheFiftySecondRubAndKeepsItsFadingBetweenPicks) {
    WardWith game(kAloe);
    const Vec2 onRightLeg{570, 199};
    game.hand.press({166, 460});
    game.hand.rub(onRightLeg, 30);
    game.hand.lift();
    EXPECT_THAT(game.audio().loops(), IsEmpty());
    // Agrees with a loss of 5 for each rub: 255 - 30 x 5 = 105. At that rate the red is gone after
    // 51 rubs and the patch comes on the next.
    EXPECT_EQ(game.see("Char*_redSkin_04.png")->opacity, 105);

    game.hand.press({166, 460});
    // Makes 30 + 21 = 51 rubs in all, one short of the patch. Had lifting the finger reset the
    // count, the next rub would not be enough.
    game.hand.rub(onRightLeg, 21);
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 0);
    game.hand.rub(onRightLeg, 1);
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 1);
    game.hand.lift();

    game.finishTreatment();
    EXPECT_THAT(game.audio().loops(), IsEmpty());
}

TEST(Ward, ACancelledTouchSilencesTheToolAndTheNextFingerCarriesOn) {
    struct Tool {
        Wish wish;
        Vec2 onTray;
        const char* loop;
    };
    for (const Tool& tool : {Tool{kAloe, {166, 460}, "alovera.mp3"}, Tool{kXRay, {151, 400}, "X-ray.mp3"}}) {
        WardWith game(tool.wish);
        game.hand.press(tool.onTray);
        game.hand.rub({500, 300}, 10);
        // Without a loop playing here, the silence after the cancel would prove nothing.
        ASSERT_THAT(game.audio().loops(), ElementsAre(tool.loop));
        game.cancel();
        EXPECT_THAT(game.audio().loops(), IsEmpty()) << tool.loop;
        // Resuming must not bring back a loop that the cancel has silenced.
        game.pause();
        game.resume();
        game.wait(1);
        EXPECT_THAT(game.audio().loops(), IsEmpty()) << tool.loop;
        EXPECT_NO_THROW(game.finishTreatment()) << tool.loop;
    }
}

TEST(SalineDrip, TakesTheLineAndThenTwoPressesWhileTheHandShows) {
    WardWith game(kSaline);
    const Vec2 line{135, 565};
    const Vec2 bag{196, 478};
    // Three rounds expect 0, 1 and 2 presses. Each starts with the one tap that should count, then
    // adds a tap on the bag that comes too early and, after the wait, one on the line. Neither
    // extra tap may add a press.
    for (int presses = 0; Vec2 point : {line, bag, bag}) {
        game.tap(point);
        game.tap(bag);
        game.wait(1.1);
        game.tap(line);
        EXPECT_EQ(game.timesHeard("bottle press.mp3"), presses++);
    }
    EXPECT_EQ(game.timesHeard(kWink), 1);
}

TEST(XRay, TheScannerShowsTheBonesThatLieUnderIt) {
    WardWith game(kXRay);
    const auto isBone = [&](int x, int y) {
        // Touch points count y from the bottom and image rows from the top, so y 140 is row 627.
        const Colour pixel = game.screenshot().at(x, 767 - y);
        return pixel == Colour{0xe4, 0xf8, 0xff};
    };
    game.hand.press({151, 400});
    game.hand.slideTo({151, 100});
    EXPECT_FALSE(isBone(467, 140));
    game.hand.slideTo({460, 100});
    // Both points are read with the scanner in one place, so bones must show at the first and not
    // at the second.
    EXPECT_TRUE(isBone(467, 140));
    EXPECT_FALSE(isBone(490, 140));

    game.hand.lift();
    game.wait(0.3);
    EXPECT_FALSE(isBone(467, 140));
    EXPECT_THAT(game.see("Doctore_View_xray_panel.png")->position, IsNear(Vec2(151, 400), 1));
    EXPECT_THAT(game.audio().loops(), IsEmpty());
}

}  // namespace
}  // namespace test

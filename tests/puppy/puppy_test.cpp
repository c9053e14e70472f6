/*
 * Treats the injured puppy with five tools and checks pictures, sounds, animation and the scene
 * that follows. The branch has to be cut with the trimmer before tweezers, magnifier, X-ray and
 * band-aid answer, so `FreedPuppy` does that first and most tests start from it. A tool is pressed
 * at its icon, carried to a target and released. Magnifier, X-ray and band-aid then open an
 * overlay with a dark cover, which blocks the rest of the level until it is dealt with. Thorns,
 * lice, fracture and scratches are all treated before the closing line is spoken.
 */
#include "support/GameTest.h"

namespace test {
namespace {

// Icons of the five tools, from the top of the column to the bottom.
constexpr Vec2 kTrimmer{106, 660};
constexpr Vec2 kTweezers{106, 540};
constexpr Vec2 kMagnifier{106, 420};
constexpr Vec2 kXRay{106, 300};
constexpr Vec2 kBandAid{106, 178};

// Where the finger is when the tool is on each of these.
constexpr Vec2 kOnBranch{534, 118};
constexpr Vec2 kOnForeheadThorn{628, 492};
constexpr Vec2 kOnEarThorn{480, 337};
constexpr Vec2 kOverBin{977, 194};
constexpr Vec2 kOnHead{596, 467};
constexpr Vec2 kOnFracture{511, 93};
constexpr Vec2 kOnEarScratch{389, 416};
constexpr Vec2 kOnHipScratch{650, 107};

constexpr const char* kHint = "Indication.png";
constexpr const char* kLouse = "Puppy_lice.png";
constexpr const char* kCover = "VoteView_BlackBGipad _1.png";
constexpr const char* kClosingLine = "LOOK THE PUPPY IS PERFECT NOW .mp3";

struct Rescue : GameIn {
    explicit Rescue(std::uint32_t seed = 1) : GameIn(SceneId::Puppy, seed) { wait(3.1); }

    /// Straight there, touching nothing on the way.
    void bring(Vec2 tool, Vec2 point) {
        hand.press(tool);
        hand.slideTo(point, 0);
    }
    void use(Vec2 tool, Vec2 point, double thenWait) {
        bring(tool, point);
        hand.lift();
        wait(thenWait);
    }
    void choose(const char* thumbnail) { tap(see(thumbnail).value().centre()); }
    // Counts what is in view, so hidden pictures and those outside the canvas are left out.
    int count(const char* pattern) const { return std::ssize(inView(pattern)); }
    std::string mood() const { return see("puppy.json").value().animation; }
};

struct FreedPuppy : Rescue {
    // The wait lets the cut finish; the other tools do not answer before that.
    FreedPuppy() { use(kTrimmer, kOnBranch, 2.5); }
};

TEST(PuppyRescue, FiveTreatmentsLeadToTheLevelScreen) {
    Rescue game;
    EXPECT_THAT(game.mood(), StartsWith("Sad_"));
    // Stops as soon as the closing line starts, because the treated puppy has to be inspected
    // before the scene changes.
    game.playUntil([&] { return game.timesHeard(kClosingLine) > 0; });
    EXPECT_EQ(game.mood(), "Happy_Idle");
    EXPECT_EQ(game.count("Puppy_thorn*") + game.count("Puppy_scratch.png"), 0);
    // The pattern matches the thumbnails too, so six also means that the choice panel is gone.
    EXPECT_EQ(game.count("Puppy_Bandaids*"), 6);
    EXPECT_EQ(game.count("Puppy_fascia*"), 1);

    game.finish();
    EXPECT_EQ(game.timesHeard("thorn put in plate.mp3"), 6);
    EXPECT_EQ(game.timesHeard("insect kill.mp3"), 4);
    for (const char* line :
         {"TIME TO HELP THE PUPPY .mp3", "AW ALL THE THORNS ARE REMOVED .mp3", "HEY NO MORE GERMS ON THE PUPPY .mp3",
          "NEEDS A PLASTER .mp3", "SELECT A BANDADE .mp3", "THE PUPPY WILL BE ALRIGHT .mp3"}) {
        EXPECT_EQ(game.timesHeard(line), 1) << line;
    }
    const double arrival = game.timesOf("scene", "Level_Screen").back();
    // The line starts 4.2 seconds before the level screen arrives, and starts just once.
    EXPECT_THAT(game.timesOf("sound", kClosingLine), ElementsAre(DoubleNear(arrival - 0.9 - 3.3, 0.1)));
}

TEST(PuppyRescue, StaysFinishableAfterAToddler) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        FreedPuppy game;
        game.letToddlerPlay(seed, 30);
        EXPECT_NO_THROW(game.finish()) << seed;
        EXPECT_EQ(game.timesHeard(kClosingLine), 1);
    }
}

TEST(PuppyRescue, StaysFinishableAfterAToddlerUnderEachOverlay) {
    for (const auto& [tool, target] :
         {std::pair{kMagnifier, kOnHead}, {kXRay, kOnFracture}, {kBandAid, kOnEarScratch}}) {
        FreedPuppy game;
        // After four seconds the overlay is fully open, and the cover confirms it before the
        // toddler is let loose.
        game.use(tool, target, 4.1);
        ASSERT_TRUE(game.see(kCover)) << target;
        // The target's x serves as the seed, so each overlay meets a different toddler: 596, 511
        // and 389.
        game.letToddlerPlay(static_cast<std::uint32_t>(target.x), 20);
        EXPECT_NO_THROW(game.finish()) << target;
        EXPECT_EQ(game.timesHeard(kClosingLine), 1);
    }
}

TEST(PuppyRescue, OnlyTheTrimmerAnswersUntilTheBranchIsCutAndThenNeverAgain) {
    Rescue game;
    for (const Vec2 tool : {kTweezers, kMagnifier, kXRay, kBandAid}) game.tap(tool);
    EXPECT_EQ(game.timesHeard("tap button.mp3"), 0);

    // Picks the trimmer up and drops it again, so that the next use is the second; the spoken line
    // must still be heard only once.
    game.tap(kTrimmer);
    game.use(kTrimmer, kOnBranch, 2.5);
    EXPECT_EQ(game.timesHeard("AW THE LITTLE PUPPY IS RTAPPED.mp3"), 1);
    EXPECT_EQ(game.timesStopped("Scissor cut.mp3"), 1);
    EXPECT_FALSE(game.see("Puppy_p06_steam_*"));

    game.use(kMagnifier, kOnHead, 0.1);
    // With the branch gone, the trimmer must not appear again.
    game.bring(kTrimmer, kOnBranch);
    EXPECT_FALSE(game.see("Puppy_treeTrimmer_*"));
}

TEST(PuppyRescue, TheTweezersHoldOneThornAndAQuickReleasePutsEverythingBack) {
    FreedPuppy game;
    game.bring(kTweezers, kOnForeheadThorn);
    game.hand.slideTo(kOnEarThorn, 0);
    game.hand.slideTo(kOverBin, 0);
    // Five, not four: the tweezers passed the ear thorn while already holding the one from the
    // forehead.
    EXPECT_EQ(game.count("Puppy_thorn*"), 5);

    // No time has passed since the thorn was picked, and a release over the bin does not count so
    // soon. In the cancelled touch test below a second goes by first, and the same release
    // disposes of the thorn.
    game.hand.lift();
    game.hand.press(kMagnifier);
    game.wait(1);
    EXPECT_EQ(game.count("Puppy_thorn*"), 6);
    EXPECT_FALSE(game.see("Puppy_tweezersUs*"));
    EXPECT_FALSE(game.see("Puppy_trash_bin.png"));

    // The target is the magnifier's now, and has not gone off to the bin.
    game.hand.slideTo(kOnHead, 0);
    // The four lice show that the magnifier reached the head, undisturbed by the tweezers'
    // retreat.
    game.wait(1.2);
    EXPECT_EQ(game.count(kLouse), 4);
}

TEST(PuppyRescue, AToolHeldToTheMiddleOfAnyRingDoesItsWork) {
    const struct {
        Vec2 slot;
        /// From the tool's drawn working end to the finger.
        Vec2 grip;
        const char* sound;
    } tools[] = {{kTweezers, {125, -80}, "thorn pick.mp3"}, {kBandAid, {0, -50}, "bandage tape.mp3"}};
    for (const auto& tool : tools) {
        for (int number = 0; number < 6; ++number) {
            // A fresh puppy for each ring, so that no earlier treatment changes the number or
            // order of the rings.
            FreedPuppy game;
            game.hand.press(tool.slot);
            game.wait(0.3);
            // `at` throws if fewer than six rings are shown, so a missing ring fails the test as
            // well.
            const Vec2 ring = game.inView(kHint).at(number).position;
            game.hand.slideTo(ring + tool.grip, 0);
            EXPECT_EQ(game.timesHeard(tool.sound), 1) << tool.sound << " at " << ring;
        }
    }
}

TEST(PuppyRescue, ACancelledTouchKeepsTheToolInHand) {
    FreedPuppy game;
    game.bring(kTweezers, kOnForeheadThorn);
    game.cancel();
    game.wait(1);
    // The tweezers are still in hand, so this touch moves them instead of starting the X-ray, and
    // its end drops the thorn into the bin.
    game.use(kXRay, kOverBin, 1);
    EXPECT_EQ(game.timesHeard("X-ray.mp3"), 0);
    EXPECT_EQ(game.count("Puppy_thorn*"), 5);

    game.hand.press(kTweezers);
    game.wait(0.3);
    // One ring fewer proves that the thorn is gone for good and was not put back.
    EXPECT_EQ(game.count(kHint), 5);
}

TEST(PuppyRescue, LiceAreNotHitUnderAnotherOverlay) {
    FreedPuppy game;
    game.use(kBandAid, kOnEarScratch, 1.1);
    // At least 2.5 seconds of tapping on one spot, long enough for a walking louse to pass under
    // the finger.
    for (int taps = 0; taps < 25; ++taps) {
        // One of them walks between the two rows of band-aids.
        game.tap({553, 420});
        game.wait(0.1);
    }
    EXPECT_EQ(game.timesHeard("insect kill.mp3"), 0);
    EXPECT_TRUE(game.see(kCover));
}

TEST(PuppyRescue, TheXRayShowsWhatLiesUnderItsGlass) {
    constexpr Vec2 kGlass{35, 40};
    // Bone is nearly white with a blue tint, the screen dark and bluish; the two ranges of red do
    // not overlap.
    const auto isBone = [](Colour colour) { return colour.red > 220 && colour.blue > 245; };
    const auto isScreen = [](Colour colour) { return colour.red < 90 && colour.blue > 90; };
    FreedPuppy game;
    // Screenshot rows run downwards and the game's y upwards, so y = 0 is row 767.
    const auto colourAt = [&](int x, int y) { return game.screenshot().at(x, 767 - y); };

    // Off centre, where a mirrored or shifted view would show something else.
    game.bring(kXRay, Vec2{518, 600} - kGlass);
    EXPECT_PRED1(isBone, colourAt(518, 560));
    EXPECT_PRED1(isScreen, colourAt(580, 640));

    game.hand.slideTo(kOnFracture + Vec2{25, 40}, 0);
    game.wait(2);
    EXPECT_PRED1(isBone, colourAt(462, 140));
    EXPECT_PRED1(isScreen, colourAt(487, 140));
    EXPECT_EQ(game.timesStopped("X-ray.mp3"), 1);
}

TEST(PuppyRescue, OneBandAidCoversOneScratchAndAClosingPanelTakesNoChoice) {
    FreedPuppy game;
    game.use(kBandAid, kOnHipScratch, 1.1);
    game.choose("Puppy_Bandaids2_thumb.png");
    // The panel is already closing but its thumbnails can still be found; otherwise `choose` would
    // throw.
    game.wait(0.75);
    game.choose("Puppy_Bandaids3_thumb.png");
    game.wait(1.5);
    EXPECT_EQ(game.count("Puppy_scratch.png"), 5);
    // A single match rules out both a second band-aid and leftover thumbnails.
    EXPECT_THAT(game.inView("Puppy_Bandaids*"), ElementsAre(Field(&Sight::name, "Puppy_Bandaids2.png")));

    game.hand.press(kBandAid);
    game.wait(0.3);
    EXPECT_EQ(game.count(kHint), 5);
    // This scratch is already covered, so no panel may open. The finger stays down and goes on to
    // the ear with the same band-aid.
    game.hand.slideTo(kOnHipScratch, 0);
    game.wait(1.1);
    EXPECT_FALSE(game.see(kCover));
    game.hand.slideTo(kOnEarScratch, 0);
    game.wait(1.1);
    EXPECT_EQ(game.count("Puppy_scratch.png"), 4);
    // Nine thumbnails mean that the panel opened for the scratch on the ear.
    EXPECT_EQ(game.count("Puppy_Bandaids*_thumb.png"), 9);
}

TEST(PuppyRescue, TheBackKeyLeavesInMidDragAndTheHomeButtonFromAnOverlay) {
    {
        FreedPuppy game;
        game.bring(kXRay, {300, 500});
        // The buttons are away while a tool is carried, but the back key still leaves and has to
        // silence the X-ray.
        EXPECT_FALSE(game.see("Setting_menu.png"));
        game.back();
        game.wait(1.1);
        EXPECT_EQ(game.scene(), "Level_Screen");
        EXPECT_EQ(game.timesStopped("X-ray.mp3"), 1);
    }
    FreedPuppy game;
    game.use(kXRay, kOnFracture, 4.1);
    // This arrow would lead to another level, but the overlay holds it back; the home button in
    // the next step is exempt.
    game.tap({290, 720});
    game.wait(2);
    EXPECT_EQ(game.scene(), "Puppy_View");
    game.tap({970, 720});
    game.wait(1.5);
    EXPECT_EQ(game.scene(), "Level_Screen");
}

TEST(PuppyRescue, AnArrowLeavesOnceAndNoToolStartsOnTheWayOut) {
    for (const auto& [arrow, scene] : {std::pair{Vec2{290, 720}, "HiddenObject"}, {{1005, 634}, "DressUp_View"}}) {
        // An uncut branch, so that the trimmer would normally respond and its silence is due to
        // the departure.
        Rescue game;
        game.tap(arrow);
        game.use(kTrimmer, kOnBranch, 0);
        // A second way out during the departure must not replace the scene chosen first.
        game.tap({970, 720});
        game.wait(3);
        EXPECT_EQ(game.scene(), scene);
        EXPECT_EQ(game.timesHeard("Scissor cut.mp3"), 0);
    }
}

}  // namespace
}  // namespace test

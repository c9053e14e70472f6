/*
 * Plays the voting scene in both its kinds, outfits and pools, from the opening through five votes
 * or a skip to the countdown, the poster and the way out. Contest sets the global flags that
 * choose the kind and then opens the scene. Taps go mostly to fixed points, and waits are tuned to
 * the scene's timetable. Expected remaining times are written as the total minus what the test has
 * already used, counting two frames for each tap.
 */
#include <filesystem>

#include "Classes/app/demoClass.h"
#include "support/Pictures.h"

namespace test {
namespace {

constexpr Vec2 kDone{637, 163};
constexpr Vec2 kSkip{947, 492};
constexpr Vec2 kLeftPicture{264, 491};
constexpr Vec2 kRightButton{726, 311};
constexpr Vec2 kCamera{872, 127};
constexpr Vec2 kPrevious{56, 720};
constexpr Vec2 kNext{976, 634};
constexpr const char* kPoster = "VoteView_contest-resultsBanner.png";
constexpr const char* kGreenButton = "VoteView_vote_Greenbutton.png";

enum Kind { kOutfits, kPools };

struct Contest : GameIn {
    explicit Contest(Kind kind, std::uint32_t seed = 1) : GameIn(SceneId::LevelScreen, seed) {
        // The flags must be set after the base has started the game and before the scene opens,
        // because the scene takes its kind from them.
        globals.isDressUp = kind == kOutfits;
        globals.isPoolDecoration = kind == kPools;
        open(SceneId::Vote);
    }

    void tapAndWait(Vec2 point, double seconds) {
        tap(point);
        wait(seconds);
    }
    /// Ends with the poster at full size.
    void skipToResults() {
        tapAndWait(kDone, 0.5);
        tapAndWait(kSkip, 5.1);
    }
    int votes() const { return std::ssize(sights("VoteView_vote_greenicon.png")); }
    /// Until the scene begins to leave.
    double secondsLeft() {
        // The limit of 30 seconds turns a scene that never leaves into a failed comparison instead
        // of an endless loop.
        const double start = now();
        while (!isChangingScene() && now() < start + 30) wait(kFrameSeconds);
        return now() - start;
    }
};

struct EitherKind : TestWithParam<Kind> {
    bool ofOutfits() const { return GetParam() == kOutfits; }
};
INSTANTIATE_TEST_SUITE_P(Vote, EitherKind, Values(kOutfits, kPools));

TEST_P(EitherKind, FiveVotesLeadToTheResultsAndHome) {
    Contest game(GetParam());
    // A tap on a picture before Done must not count: the first round below still expects zero
    // votes.
    game.tapAndWait(kLeftPicture, 0);
    game.tapAndWait(kDone, ofOutfits() ? 2.3 : 1.8);
    EXPECT_TRUE(game.see(ofOutfits() ? "Girl's contest" : "Pool contest"));
    for (int vote = 1; vote <= 5; ++vote) {
        // Odd votes go to the left picture and even ones to the button on the right, so both ways
        // of voting are tried.
        const Vec2 choice = vote % 2 ? kLeftPicture : kRightButton;
        game.tapAndWait(choice, 0.3);
        ASSERT_EQ(game.votes(), vote - 1) << "the pair is still sliding in";
        const auto pair = game.inView(ofOutfits() ? "VoteView_Dressup*" : "VoteView_Designing*");
        ASSERT_THAT(pair, SizeIs(2));
        // The last five characters are the one before the extension and the extension itself, such
        // as "3.png", so this asks for two different rivals.
        EXPECT_NE(pair[0].name.substr(pair[0].name.size() - 5), pair[1].name.substr(pair[1].name.size() - 5));
        // Among pools the expected count is 0, 1, 2, 2, 2 over the five rounds; among outfits it
        // stays 0 until the vote is cast.
        EXPECT_THAT(game.inView(kGreenButton), SizeIs(ofOutfits() ? 0 : std::min(vote - 1, 2)));

        game.tapAndWait(choice, 0.6);
        game.tap(choice);
        ASSERT_EQ(game.votes(), vote) << "one vote for each pair";
        EXPECT_TRUE(game.see(kGreenButton));
        ASSERT_THAT(game.inView("* %"), SizeIs(2));
        // stoi stops at the space, so a bubble that reads "64 %" gives 64.
        for (const Sight& bubble : game.inView("* %")) EXPECT_THAT(std::stoi(bubble.name), AllOf(Ge(30), Le(100)));
        game.wait(3.6);
    }
    EXPECT_TRUE(game.see("VoteView_Thank-You.png"));
    // The fifth vote was cast 0.6 + 3.6 seconds and two taps of two frames ago, about 4.27 in all,
    // which leaves some 13.3 of the 17.6 seconds.
    EXPECT_NEAR(game.secondsLeft(), 17.6 - 4.27, 0.15);
    EXPECT_EQ(game.timesHeard("thank you for voting.mp3"), 1);
    // Five pairs have only four changes between them.
    EXPECT_EQ(game.timesHeard("Picture out.mp3"), 4);
    game.wait(1);
    EXPECT_EQ(game.scene(), "Level_Screen");
}

TEST_P(EitherKind, SkipCountsDownWithoutThanks) {
    Contest game(GetParam());
    game.tapAndWait(kDone, 2.6);
    game.tapAndWait(kSkip, 0.2);
    game.tapAndWait(kLeftPicture, 1.5);
    EXPECT_EQ(game.votes(), 0);
    // The looks fall about 2.3, 2.8, 3.3 and 3.8 seconds after the tap on Skip, so the last digit
    // is met twice.
    for (const char* digit : {"3", "2", "1", "1"}) {
        game.wait(0.5);
        EXPECT_TRUE(game.see(digit)) << digit;
        EXPECT_FALSE(game.see("Tovrane Hand.png")) << "there is nothing left to point at";
    }
    game.wait(2);
    EXPECT_TRUE(game.see(kPoster));
    EXPECT_THAT(game.inView(ofOutfits() ? "Contest_char_*" : "VoteView_Designing0*"), SizeIs(4));
    EXPECT_FALSE(game.see("level_next_previous.png"));
    game.wait(4);
    EXPECT_THAT(game.inView("level_next_previous.png"), SizeIs(ofOutfits() ? 1 : 2));
    // Since Skip, the waits add up to 0.2 + 1.5 + 2 + 2 + 4 = 9.7 seconds, and the two taps bring
    // that to 9.77.
    EXPECT_NEAR(game.secondsLeft(), 11.0 - 9.77, 0.15);
    EXPECT_EQ(game.timesHeard("thank you for voting.mp3"), 0);
}

TEST_P(EitherKind, EveryOrderOfWinnersComesUp) {
    const std::vector<Vec2> slots = ofOutfits() ? std::vector<Vec2>{{505, 467}, {668, 451}, {355, 444}, {236, 437}}
                                                : std::vector<Vec2>{{503, 515}, {504, 296}, {279, 392}, {722, 392}};
    Contest game(GetParam());
    std::set<std::string> orders;
    for (int round = 0; round < 16; ++round) {
        // Opens the scene again within the same game, so the random sequence runs on and the
        // rounds can differ although the seed is fixed.
        game.open(SceneId::Vote);
        game.skipToResults();
        std::string order;
        for (Vec2 slot : slots) {
            for (const Sight& rival : game.inView(ofOutfits() ? "Contest_char_*" : "VoteView_Designing0*")) {
                // Adds the character before the extension, taking the places in the order of
                // slots. A place with no rival within 20 points adds nothing, and the short string
                // then fails the comparison.
                if (distance(rival.position, slot) < 20) order += rival.name[rival.name.size() - 5];
            }
        }
        orders.insert(order);
    }
    EXPECT_THAT(orders, ElementsAre("1234", "2341", "3412", ofOutfits() ? "4123" : "4321"));
}

TEST_P(EitherKind, CanBeFinishedAfterAToddler) {
    // Zero seconds for seed 1 gives a run without any toddler, to compare with the disturbed ones.
    for (const auto& [seed, toddlerSeconds] : {std::pair{1u, 0}, {2u, 4}, {3u, 30}}) {
        Contest game(GetParam(), seed);
        game.letToddlerPlay(seed, toddlerSeconds);
        game.finish();
        EXPECT_EQ(game.timesHeard("three.mp3"), 1) << seed;
    }
}

TEST(Vote, SkipAnswersOnlyDuringTheVoting) {
    Contest game(kPools);
    game.tapAndWait(kSkip, 3);
    EXPECT_EQ(game.timesHeard("three.mp3"), 0);
    game.playUntil([&] { return game.timesHeard("three.mp3") == 1; });
    EXPECT_EQ(game.votes(), 5);
    // The countdown is already running here, and a second Skip must not start another.
    game.tap(kSkip);
    game.finish();
    EXPECT_EQ(game.timesHeard("three.mp3"), 1);
}

TEST(Vote, TheCameraSavesThePosterWithoutItsButtons) {
    Contest game(kOutfits);
    game.tap(kCamera);
    game.skipToResults();
    EXPECT_EQ(game.timesSentToGallery(), 0) << "there was no poster yet";
    const Image screen = game.screenshot();
    game.wait(0.5);
    game.tapAndWait(kCamera, 1.8);
    // This tap comes about 1.8 seconds after the first photo and is ignored. The one at the end of
    // the test comes about 2.2 seconds after it and counts, so the cooldown must end in between.
    game.tapAndWait(kCamera, 0.3);
    EXPECT_EQ(game.timesSentToGallery(), 1) << "the camera was cooling down";
    EXPECT_TRUE(game.see("VoteView_camera.png"));

    const Image photo = savedPicture("Image_Save.png");
    EXPECT_EQ(pixelOf(photo, {1, 1}).red, 255) << "taken while the poster was small, it still fills the picture";
    EXPECT_EQ(pixelOf(photo, {760, 300}), pixelOf(screen, {760, 300}));
    // The photo agrees with the screen elsewhere on the poster but has to differ here, where the
    // screen shows the camera button.
    EXPECT_NE(pixelOf(photo, kCamera), pixelOf(screen, kCamera));

    game.tap(kCamera);
    EXPECT_EQ(game.timesSentToGallery(), 2);
}

TEST(Vote, APhotoThatCannotBeWrittenIsNotHandedOver) {
    Contest game(kPools);
    const NoRoomToWrite nowhere;
    blockFile(game, kCaptureFile);
    game.skipToResults();
    game.tap(kCamera);
    // The click proves that the tap reached the camera, so the zero below does not come from a
    // missed tap.
    EXPECT_EQ(game.timesHeard("camera click.mp3"), 1);
    EXPECT_EQ(game.timesSentToGallery(), 0);
}

TEST(Vote, TheCloseButtonPutsThePosterAwayAndTheContestStillEnds) {
    Contest game(kPools);
    game.skipToResults();
    game.tapAndWait(game.see("SpaView_Close.png").value().centre(), 0.6);
    EXPECT_FALSE(game.see(kPoster));
    EXPECT_FALSE(game.see("VoteView_BlackBG*"));
    EXPECT_NEAR(game.secondsLeft(), 11.0 - 5.77, 0.15);
}

TEST(Vote, WaysOutFromTheMiddleOfAVote) {
    struct Way {
        Kind kind;
        Vec2 button;
        const char* scene;
    };
    for (const Way& way : {Way{kPools, kHomeButton, "Level_Screen"}, Way{kPools, kPrevious, "Pool_Decoration"},
                           Way{kPools, kNext, "Lunch_Back_View"}, Way{kOutfits, kPrevious, "DressUp_View"},
                           Way{kOutfits, kNext, "VoteView"}}) {
        Contest game(way.kind);
        game.tapAndWait(kDone, 2.6);
        // Casts a vote just before leaving, so the way out is taken while the scene is still busy
        // with it.
        game.tap(kLeftPicture);
        game.tapAndWait(way.button, 2);
        EXPECT_EQ(game.scene(), way.scene);
    }
    Contest game(kOutfits);
    game.skipToResults();
    game.back();
    game.wait(1);
    EXPECT_EQ(game.scene(), "Level_Screen");
}

TEST(Vote, HomeJustAfterAnArrowChangesTheSceneOnce) {
    Contest game(kPools);
    game.tapAndWait(kPrevious, 0.2);
    // Home comes while the arrow's change is under way; the three seconds leave time for a second
    // change to show itself.
    game.tapAndWait(kHomeButton, 3);
    EXPECT_EQ(game.scene(), "Pool_Decoration");
}

TEST(Vote, TheDecorationEntersAPoolEvenAfterADressUp) {
    GameIn game(SceneId::PoolDecoration);
    // Sets the flag that a dress-up would have left behind. The pictures at the end show that the
    // pool contest opens all the same.
    globals.isDressUp = true;
    game.wait(3.1);
    game.tap(game.see("Setting_done.png").value().centre());
    game.wait(0.3);
    ASSERT_EQ(game.scene(), "VoteView");
    EXPECT_EQ(globals.isSelectedLevel, 13);
    game.tap(kDone);
    game.wait(2.1);
    EXPECT_THAT(game.inView("VoteView_Designing*"), SizeIs(2));
}

}  // namespace
}  // namespace test

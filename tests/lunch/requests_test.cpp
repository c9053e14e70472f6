/*
 * Checks how the cats' requests arise, follow one another and fill the progress bar that ends the
 * lunch break. Whole games are played by touch to see that every kind of request can be met.
 * Narrower tests call a cat's Popup_Regenerate method directly, which draws its next request and
 * moves the bar without any serving. The number given to Lunch is the first cat already present,
 * so Lunch(1) has all four and the default has cat 4 alone.
 */
#include <set>

#include "lunch/LunchTest.h"

namespace test {
namespace {

TEST(LunchBreak, IsFinishedByTouchesWithEveryKindOfRequestMet) {
    std::set<std::string> heard;
    std::set<Request> met;
    for (const std::uint32_t seed : {1, 2, 3}) {
        GameIn game(SceneId::Lunch, seed);
        // A request that is met is followed by another, so a request that changes was met.
        std::array<Request, 4> asked{};
        game.playUntil([&] {
            // Comes before the cast below, which would throw if the scene layer were no longer the
            // lunch view.
            if (game.scene() != "Lunch_Back_View" || game.isChangingScene()) return game.scene() == "Level_Screen";
            auto& view = dynamic_cast<lunch::Lunch_Back_View&>(*sceneLayer());
            for (int number = 1; number <= 4; ++number) {
                Request& before = asked[number - 1];
                const Request now = view.cat(number).cat_request;
                // The empty request means that none has been seen yet. A change from Food to Cap
                // records Food as met, while a request followed by its own kind goes unnoticed.
                if (before != Request{} && now != before) met.insert(before);
                before = now;
            }
            return false;
        });
        for (const Event& event : game.events()) heard.insert(event.subject);
    }
    EXPECT_THAT(met, SizeIs(8));
    EXPECT_THAT(heard, IsSupersetOf({"eating.mp3", "drink.mp3", "towel put.mp3", "Spray.mp3", "hat put.mp3",
                                     "Umbrella open tap.mp3", "die splash.mp3", "seat on chair.mp3"}));
}

TEST(LunchBreak, CanBeFinishedAfterAToddler) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        GameIn game(SceneId::Lunch, seed);
        game.letToddlerPlay(seed, 30);
        game.finish();
    }
}

TEST(LunchBreak, HomeAndBackKeyLeaveButTheUnseenArrowsDoNot) {
    {
        Lunch game;
        // These two taps lie on arrows that are not shown, and must not leave the scene.
        game.tap({1016, 634});
        game.tap({230, 715});
        game.wait(2);
        EXPECT_EQ(game.scene(), "Lunch_Back_View");
        game.tap(kLunchHomeButton);
        game.wait(1.4);
        EXPECT_EQ(game.scene(), "Level_Screen");
    }
    Lunch game;
    game.hand.press(kSeatedChests[3]);
    game.hand.slideTo({800, 400});
    EXPECT_FALSE(game.seesHomeButton());
    game.back();
    game.wait(1);
    EXPECT_EQ(game.scene(), "Level_Screen");
}

TEST(LunchRequests, ACatsSecondBringsItsNeighbourFourSecondsLater) {
    Lunch game;
    game.view.Character_4_Popup_Regenerate();
    game.wait(10);
    game.view.Character_4_Popup_Regenerate();
    // Stops just short of the four seconds; the next wait ends at 5.4, by when the neighbour must
    // be sitting.
    game.wait(3.9);
    EXPECT_EQ(game.cat(3).posture(), Posture::Away);
    game.wait(1.5);
    EXPECT_EQ(game.cat(3).posture(), Posture::Seated);
    EXPECT_EQ(game.cat(2).posture(), Posture::Away);
    // One bubble each for cats 4 and 3.
    EXPECT_THAT(game.inView("lunchback_popup*"), SizeIs(2));
}

TEST(LunchRequests, SuitWhereTheCatIsAndAreSeldomForTheUmbrella) {
    Lunch game;
    const auto drawMany = [&game] {
        std::multiset<Request> drawn;
        // Many draws keep chance small: about one in 24 should be the umbrella, so 480 give about
        // 20, and 12 to 28 are accepted.
        for (int draw = 0; draw < 480; ++draw) {
            game.view.Character_4_Popup_Regenerate();
            drawn.insert(game.cat(4).cat_request);
        }
        return drawn;
    };
    const auto seated = drawMany();
    EXPECT_THAT(seated, AllOf(Contains(Request::Swim), Not(Contains(Request::Chair))));
    EXPECT_NEAR(seated.count(Request::Umbrella), 20, 8);

    game.sendSwimming(4);
    // Once the cat has left its chair, the two places swap: the chair may be wished for and
    // swimming may not.
    EXPECT_THAT(drawMany(), AllOf(Contains(Request::Chair), Not(Contains(Request::Swim))));
}

TEST(LunchRequests, TheFirstTwoCatsCannotFillTheBarAndTheLastEndsItAtNinety) {
    Lunch game(1);
    // Twenty requests are more than enough to reach the limit, so the bar shows where this cat's
    // share stops.
    for (int times = 0; times < 20; ++times) game.view.Character_4_Popup_Regenerate();
    EXPECT_EQ(game.progress(), 55);
    for (int times = 0; times < 20; ++times) game.view.Character_3_Popup_Regenerate();
    EXPECT_EQ(game.progress(), 85);
    game.view.Character_1_Popup_Regenerate();
    // A single request from cat 1 takes the bar from 85 straight to full.
    EXPECT_EQ(game.progress(), 100);
}

TEST(LunchRequests, AnyCatThatFillsTheBarEndsTheLevelOnceWithTheLastWordsHeard) {
    Lunch game(1);
    // Leaves the bar one request short of the end, which the call after the juice supplies.
    for (int times = 0; times < 19; ++times) game.view.Character_2_Popup_Regenerate();
    game.wait(3);
    game.bring(Request::Juice, kAtCat4);  // its stars are still to come
    const double end = game.now();
    game.view.Character_2_Popup_Regenerate();
    game.wait(1);
    // A request after the end must not start the ending again, as the single sound and scene
    // change below confirm.
    game.view.Character_1_Popup_Regenerate();
    EXPECT_THAT(game.inView("lunchback_popup*"), IsEmpty());

    game.wait(4.2);
    const auto soon = DoubleNear(end, 0.05);
    EXPECT_THAT(game.timesOf("sound", "particle 2.mp3"), ElementsAre(soon));
    EXPECT_THAT(game.timesOf("sound", "HAVING GREAT TIME .mp3"), Contains(soon));
    // The cat's last words must not be cut off by the ending.
    EXPECT_EQ(game.timesStopped("HAVING GREAT TIME .mp3"), 0);
    EXPECT_THAT(game.timesOf("scene", "Level_Screen"), ElementsAre(DoubleNear(end + 4.9, 0.1)));
}

}  // namespace
}  // namespace test

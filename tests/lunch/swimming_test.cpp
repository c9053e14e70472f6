/*
 * Follows the cats from chair to pool and back, by dragging them with a finger. sendSwimming drops
 * a cat over the water, where a jump runs for nearly two seconds before it stands, and
 * carryToChair brings it back to its own seat. Between these steps the tests check posture,
 * bubbles and new requests, and disturb the journey with other touches, idle animations and
 * cancelled fingers.
 */
#include "lunch/LunchTest.h"

namespace test {
namespace {

void expectOnItsChair(const Guest& cat) {
    EXPECT_EQ(cat.posture(), Posture::Seated);
    // Compares exactly, so a cat that stopped short of its seat fails.
    EXPECT_EQ(cat.seated_rig->position(), cat.seat().home);
    EXPECT_FALSE(cat.cat_out_of_chair);
}

TEST(LunchSwimming, EachCatJumpsInStandsUpAndCanBeSeatedAgainAtOnce) {
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        Lunch game(1);
        game.wish(number, Request::Swim);
        game.sendSwimming(number);
        game.wait(1.5);
        EXPECT_NEAR(game.see("Water_Jump_Animation_*")->position.x, kPoolPlaces[number - 1], 20);
        game.wait(0.32);
        EXPECT_EQ(game.cat(number).posture(), Posture::Standing);
        // The swimmer's wish is met and its bubble gone, which leaves those of the other three.
        EXPECT_THAT(game.inView("lunchback_popup*"), SizeIs(3));

        game.carryToChair(number);
        game.wait(1.5);
        expectOnItsChair(game.cat(number));
        EXPECT_TRUE(game.cat(number).seated_rig->currentAnimation(1)) << "it sits frozen";
        // The one new request answers the swim; being seated again adds none.
        EXPECT_EQ(game.newRequests(), 1);
    }
}

TEST(LunchSwimming, AWishForTheChairIsMetOnlyThere) {
    Lunch game;
    // A wish for food keeps the swim itself from meeting anything.
    game.wish(4, Request::Food);
    game.sendSwimming(4);
    game.wait(2);
    game.wish(4, Request::Chair);
    // Lets go far from the cat's own chair, which is at x 830, so it must return to its place in
    // the pool.
    game.flick({850, 150}, {400, 350});
    game.wait(4);
    EXPECT_EQ(game.cat(4).standing_rig->position(), Vec2(850, 80));
    EXPECT_TRUE(game.see("lunchback_popup8.png"));

    game.carryToChair(4);
    game.wait(1);
    EXPECT_FALSE(game.see("lunchback_popup*"));
    // The bubble goes first and the next request follows, within 3.3 seconds of the drop.
    game.wait(2.3);
    EXPECT_EQ(game.newRequests(), 1);
}

TEST(LunchSwimming, ABubbleHangsOverItsCatInThePoolAndAgainOnTheChair) {
    Lunch game(3);
    game.wish(3, Request::Cap);
    game.wish(4, Request::Food);
    game.sendSwimming(3);
    game.wait(2);
    // The cloud is at the left end of the box.
    EXPECT_EQ(game.see("lunchback_popup5.png")->position, Vec2(790, 550));
    EXPECT_LT(game.see("lunchback_popup5.png")->box.min.x, kPoolPlaces[2] - 20);

    game.carryToChair(3);
    game.wait(0.3);
    EXPECT_NEAR(game.see("lunchback_popup5.png")->box.min.x, 705, 7);
}

TEST(LunchSwimming, DuringAJumpTheCatCannotBeCaughtAndNobodyIsServed) {
    Lunch game(3);
    game.sendSwimming(3);
    game.tap({680, 300});
    // The one sound is from picking the cat up, so the tap during the jump caught nothing.
    EXPECT_EQ(game.timesHeard("tap button.mp3"), 1);
    game.bring(Request::Towel, kAtCat4);
    EXPECT_EQ(game.timesHeard("towel put.mp3"), 0);

    game.wait(2);
    EXPECT_TRUE(game.cat(3).cat_out_of_chair);
    game.bring(Request::Towel, kAtCat4);
    EXPECT_EQ(game.timesHeard("towel put.mp3"), 1);
}

TEST(LunchSwimming, ACatLetGoHalfWayGoesBackEvenIfItsIdleStarts) {
    Lunch game(1);
    game.flick(kSeatedChests[0], {300, 400});
    // Starts an idle animation while the cat is on its way back, which must not stop it.
    game.view.Char_1_Sitting_Random_Animation();
    game.wait(0.4);
    expectOnItsChair(game.cat(1));
    EXPECT_EQ(game.timesHeard("seat on chair.mp3"), 1);
    EXPECT_THAT(game.inView("lunchback_popup*"), SizeIs(4));
}

TEST(LunchSwimming, ACatLeftInTheAirByACancelledTouchJumpsLikeAnyOther) {
    Lunch game(1);
    game.hand.press(kSeatedChests[0]);
    game.hand.slideTo({300, 300});
    // No finger lets go of the cat here, so it is still in the air when the next touch begins.
    game.cancel();
    game.flick({260, 700}, {300, 190});
    game.wait(2);
    EXPECT_EQ(game.cat(1).posture(), Posture::Standing);
    EXPECT_TRUE(game.cat(1).cat_out_of_chair);
}

TEST(LunchSwimming, ANeighbourTappedDuringAJumpDoesNotTakeTheSplash) {
    Lunch game(3);
    game.sendSwimming(4);
    game.wait(1.15);
    game.tap(kSeatedChests[2]);
    game.wait(0.3);
    // The splash belongs near cat 4's place at x 850, not at the tapped neighbour's 680.
    EXPECT_EQ(game.see("Water_Jump_Animation_*")->position.x, 840);
}

}  // namespace
}  // namespace test

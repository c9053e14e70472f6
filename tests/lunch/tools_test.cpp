/*
 * Checks what happens when tools are dragged from the panel to the cats or the umbrella spots.
 * Lunch::wish fixes what a cat wants, bring or serve carries the tool, and the count of new
 * requests shows whether a wish was met. That count rises a few seconds after the serving, so
 * tests wait before they read it. Others cover tools that are cancelled, caught on their way or
 * still in use, when cats must stay on their chairs and the home button may be hidden.
 */
#include "lunch/LunchTest.h"

namespace test {
namespace {

/// How far above a cat's mouth a child would hold the tool.
float riseOf(Request tool) {
    // Juice and sun cream share the default.
    switch (tool) {
        case Request::Food: return -10;
        case Request::Towel: return -70;
        case Request::Cap: return 60;
        default: return -25;
    }
}

void serve(Lunch& game, Request tool, Vec2 mouth) {
    game.hand.press(Lunch::onPanel(tool));
    // Across the cat, as a hand would come.
    const Vec2 finger = mouth + Vec2{-22, riseOf(tool) - 35};
    game.hand.slideTo(finger, 0);
    game.hand.slideTo(finger + Vec2{40, 0}, 0.1);
    game.hand.slideTo(finger - Vec2{30, 0}, 0.1);
    game.hand.lift();
    // The cream takes effect with its second tap, so without these the serving would be
    // unfinished.
    if (tool == Request::SunCream) game.tapSunCreamTwice();
}

TEST(LunchTools, EveryCatTakesEachOneWhereItIsDrawnButOnlyTheWishedForOneCounts) {
    constexpr std::array<Vec2, 4> kSeatedMouths{{{263, 541}, {412, 564}, {687, 570}, {817, 559}}};
    for (int number = 1; number <= 4; ++number) {
        Lunch game(1);
        for (const bool inPool : {false, true}) {
            if (inPool) {
                // Gives the cat a wish that swimming does not meet, so that no new request from
                // the move disturbs the counts.
                game.wish(number, Request::Food);
                game.sendSwimming(number);
                game.wait(2);
            }
            const Vec2 mouth = inPool ? Vec2{kPoolPlaces[number - 1] + 6, 410} : kSeatedMouths[number - 1];
            for (const Request tool :
                 {Request::Food, Request::Juice, Request::Towel, Request::SunCream, Request::Cap}) {
                for (const bool isWanted : {false, true}) {
                    SCOPED_TRACE(Message() << "cat " << number << " tool " << int(tool) << " in pool " << inPool);
                    // None of the tools tried here meets an umbrella wish, so a new request can
                    // come only from the cat that is given the matching wish.
                    for (int other = 1; other <= 4; ++other) game.wish(other, Request::Umbrella);
                    if (isWanted) game.wish(number, tool);
                    const int requests = game.newRequests();
                    const int sparkles = game.timesHeard("particle 1.mp3");

                    serve(game, tool, mouth);
                    game.wait(2.8);
                    // Too early for a new request even if the wish was met; it must come within
                    // the next 0.8 seconds.
                    EXPECT_EQ(game.newRequests(), requests);
                    game.wait(0.8);
                    // isWanted adds 0 or 1, while the sparkle below is heard either way.
                    EXPECT_EQ(game.newRequests(), requests + isWanted);
                    EXPECT_EQ(game.timesHeard("particle 1.mp3"), sparkles + 1);
                    EXPECT_TRUE(game.seesHomeButton());
                }
            }
        }
    }
}

TEST(LunchTools, ASecondFingerCarriesNothingAndACancelledToolGoesHomeAtTheNextTouch) {
    Lunch game;
    game.wish(4, Request::Juice);
    game.down(Lunch::onPanel(Request::Food));
    game.move({400, 100});
    game.down(Lunch::onPanel(Request::Juice), 1);
    game.move(kAtCat4, 1);
    game.up(kAtCat4, 1);
    game.cancel();
    game.wait(1);
    EXPECT_EQ(game.timesHeard("Character 1_Drinking.mp3"), 0);
    // The tool keeps the offset at which it hung from the finger: 400 + 25 and 100 + 40.
    EXPECT_EQ(game.see("lunchback_panel_item_1.png")->position, (Vec2{425, 140}));
    EXPECT_FALSE(game.seesHomeButton());

    // Any touch, even on an empty spot, should send the tool home and bring the button back.
    game.tap({600, 20});
    game.wait(0.5);
    EXPECT_EQ(game.see("lunchback_panel_item_1.png")->position, Lunch::onPanel(Request::Food));
    EXPECT_TRUE(game.seesHomeButton());
    game.bring(Request::Juice, kAtCat4);
    game.wait(3.3);
    EXPECT_EQ(game.newRequests(), 1);
}

TEST(LunchTools, NoCatIsPickedUpWhileTheJuiceIsOut) {
    Lunch game;
    game.bring(Request::Juice, kAtCat4);
    game.sendSwimming(4);
    EXPECT_FALSE(game.cat(4).cat_out_of_chair);
    game.wait(2.6);
    // The glass is back at the juice's place on the panel, which frees the cat.
    EXPECT_THAT(game.see("lunchback_glass1.png")->position, IsNear(Vec2(100, 524), 1));
    game.sendSwimming(4);
    EXPECT_TRUE(game.cat(4).cat_out_of_chair);
}

TEST(LunchTools, OnlyTheCapThatWasWornFadesAway) {
    Lunch game;
    game.bring(Request::Cap, {800, 570});
    game.sendSwimming(4);
    game.wait(5.1);
    // The cap on the panel is left, and the one that was worn is gone.
    EXPECT_THAT(game.inView("lunchback_panel_item_5.png"), SizeIs(1));
}

TEST(LunchSunCream, KeepsItsCatStillUntilTheSecondTapWhichPleasesEveryCatThatAsked) {
    Lunch game(3);
    game.wish(4, Request::Food);
    // Cat 2 is still away, so it holds the wish without showing it. Cat 3 sits beside the cat that
    // gets the cream, and should be pleased as well.
    for (const int number : {2, 3}) game.wish(number, Request::SunCream);
    game.bring(Request::SunCream, kAtCat4);
    game.sendSwimming(4);
    EXPECT_FALSE(game.cat(4).cat_out_of_chair);

    game.tapSunCreamTwice();
    game.wait(3.3);
    EXPECT_EQ(game.newRequests(), 1) << "cat 2 has not arrived";
    EXPECT_FALSE(game.see("Indication.png"));
    game.sendSwimming(4);
    EXPECT_TRUE(game.cat(4).cat_out_of_chair);
}

TEST(LunchSunCream, ReachesTheWhiteCatWithTheFingerOnHerChest) {
    Lunch game(1);
    // The finger ends at x 402, left of cat 2's chest, and must still not reach cat 1.
    game.drag(Lunch::onPanel(Request::SunCream), kSeatedChests[1] - Vec2{10, 20}, 0.5);
    EXPECT_TRUE(game.cat(2).cat_locked);
    EXPECT_FALSE(game.cat(1).cat_locked);
}

TEST(LunchSunCream, CaughtAsItSlidesInStaysWithTheCatItIsBroughtTo) {
    // Uses GameIn because Lunch would wait until the tools have settled on the panel.
    GameIn game(SceneId::Lunch);
    game.wait(2.5);
    game.drag(game.see("lunchback_panel_item_4.png")->centre(), kAtCat4, 0.3);
    game.wait(3);
    EXPECT_THAT(game.see("lunchback_panel_item_4.png")->position, IsNear(Vec2(890, 500), 1));
}

TEST(LunchSunCream, CaughtTogetherWithACatIsLetGoWithIt) {
    Lunch game;
    game.bring(Request::SunCream, {775, 360});
    game.tap(game.see("lunchback_panel_item_4.png")->centre());
    // One sound is from picking up the cream and two are from the last tap, which caught the cream
    // and the cat together.
    ASSERT_EQ(game.timesHeard("tap button.mp3"), 3);
    game.wait(1);
    // A new drag elsewhere must find nothing still held, and the cream back in its place.
    game.drag({500, 100}, {600, 100}, 0.1);
    EXPECT_THAT(game.see("lunchback_panel_item_4.png")->position, IsNear(Vec2(100, 335), 1));
}

TEST(LunchUmbrellas, EitherOnePleasesOnlyCatsThatHaveArrivedAndBringsTheHomeButtonBack) {
    // The left umbrella stays open for 6 seconds after its tap and the right one for 7.
    for (const auto& [spot, openSeconds] : {std::pair{kLeftSpot, 6}, {kRightSpot, 7}}) {
        Lunch game;
        for (const int number : {1, 4}) game.wish(number, Request::Umbrella);
        game.bring(Request::Umbrella, spot);
        game.wait(4);
        // Placing the umbrella pleases nobody yet; it has to be tapped first.
        EXPECT_EQ(game.newRequests(), 0);

        game.tap(game.see("Indication.png")->centre());
        EXPECT_TRUE(game.seesHomeButton());
        game.wait(openSeconds - 0.1);
        // Cat 1 wished for it too but has not arrived, so the one request is from cat 4.
        EXPECT_EQ(game.newRequests(), 1);
        EXPECT_TRUE(game.see("lunchback_umbrela3.png"));
        game.wait(0.2);
        EXPECT_FALSE(game.see("lunchback_umbrela*"));
    }
}

TEST(LunchUmbrellas, StayUpWhileOneStillWaitsForItsTap) {
    Lunch game;
    for (const Vec2 spot : {kLeftSpot, kRightSpot}) {
        game.bring(Request::Umbrella, spot);
        game.wait(1);
    }
    // Opens the left umbrella alone. It would close after 6 seconds, but the wait of 10 finds both
    // still up, as the right one has not been tapped.
    game.tap({300, 670});
    game.wait(10);
    EXPECT_THAT(game.inView("lunchback_umbrela*"), SizeIs(2));
    game.tap({870, 700});
    game.wait(7.1);
    EXPECT_THAT(game.inView("lunchback_umbrela*"), IsEmpty());
}

}  // namespace
}  // namespace test

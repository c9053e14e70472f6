/*
 * Taps through the pool decoration level and checks which pictures are placed, which sounds play
 * and which scene follows. `Decoration` opens the level and waits a chosen time, because several
 * tests depend on how far the opening has got: a pop-up covers the start, and the catalogue and
 * the back key come on later. Categories are chosen in one column and their thumbnails in another,
 * each with its own paging arrow. Placing something from all six categories triggers the
 * completion line.
 */
#include <fmt/core.h>

#include "support/GameTest.h"

namespace test {
namespace {

constexpr Vec2 kDone{876, 720};
constexpr Vec2 kClose{930, 450};
constexpr Vec2 kSpeaker{961, 455};
constexpr Vec2 kCategoriesUp{42, 708};
constexpr Vec2 kListUp{186, 708};
constexpr const char* kCompletion = "I LOVE THE RENOVATION AND THE CHANGE .mp3";

struct Decoration : GameIn {
    explicit Decoration(double seconds = 3.1, std::uint32_t seed = 1) : GameIn(SceneId::PoolDecoration, seed) {
        wait(seconds);
    }

    void tapOn(const std::string& picture, double rest) {
        // Looks the picture up at the moment of the tap, so it also finds thumbnails that paging
        // has moved. `value()` throws if it is not in view.
        tap(see(picture).value().centre());
        wait(rest);
    }
    void turn(Vec2 arrow) {
        tap(arrow);
        wait(0.4);
    }
};

TEST(PoolDecoration, EveryItemCanBeReachedAndPlaced) {
    struct List {
        const char* name;
        int items, pieces;
    };
    Decoration game;
    int category = 0;
    for (const List& list : {List{"centerPieces", 7, 1}, List{"chairs", 8, 4}, List{"decorations", 8, 1},
                             List{"drinks", 8, 2}, List{"foodStands", 8, 1}, List{"umbrellas", 8, 2}}) {
        // The fifth and sixth categories lie on the second page of their column.
        if (++category == 5) game.turn(kCategoriesUp);
        game.tapOn(fmt::format("poolDesign_Off_ThumbItem{}.png", category), 1.3);
        // Still silent when the sixth category opens, since nothing from it has been placed yet.
        EXPECT_EQ(game.timesHeard(kCompletion), 0);
        for (int item = 1; item <= list.items; ++item) {
            // Items from the fifth on need one turn of the list, and each newly opened category
            // starts at its first page again.
            if (item == 5) game.turn(kListUp);
            const auto picture = fmt::format("poolDesign_{}{}.png", list.name, item);
            EXPECT_THAT(game.see("Thumb_" + picture).value().position.y, AllOf(Gt(190), Lt(630))) << picture;
            game.tapOn("Thumb_" + picture, 0.6);
            EXPECT_THAT(game.inView(picture), SizeIs(list.pieces)) << picture;
        }
    }
    game.wait(6);
    ASSERT_EQ(game.timesHeard(kCompletion), 1);
    EXPECT_GT(game.timesOf("sound", kCompletion)[0], game.timesOf("sound", "particle 2.mp3").at(0))
        << "the burst would cut the voice";
}

TEST(PoolDecoration, ASecondTapTakesBackOnlyWhatIsOptional) {
    Decoration game;
    for (int tap = 0; tap < 2; ++tap) game.tapOn("Thumb_poolDesign_centerPieces2.png", 0.6);
    // The pattern is matched from the start of the name, so the thumbnails, which begin with
    // "Thumb_", do not count.
    EXPECT_FALSE(game.see("poolDesign_centerPieces*"));
    game.tapOn("Thumb_poolDesign_centerPieces2.png", 0.6);
    EXPECT_TRUE(game.see("poolDesign_centerPieces2.png"));

    game.tapOn("poolDesign_Off_ThumbItem2.png", 1.3);
    // The second tap on a chair leaves it in place, whereas the centre piece above was taken back.
    for (int tap = 0; tap < 2; ++tap) game.tapOn("Thumb_poolDesign_chairs3.png", 0.6);
    EXPECT_THAT(game.inView("poolDesign_chairs3.png"), SizeIs(4));

    game.tapOn("poolDesign_Off_ThumbItem3.png", 1.3);
    for (const int shown : {1, 0}) {
        game.tapOn("Thumb_poolDesign_decorations1.png", 0.6);
        EXPECT_THAT(game.inView("ExtraDecoration*"), SizeIs(shown));
        // One decoration puts up two matching pictures and an extra one, and the second tap must
        // remove them together.
        EXPECT_THAT(game.inView("poolDesign_decorations*"), SizeIs(2 * shown));
    }
}

TEST(PoolDecoration, PagingDoesNotMakeTheCatalogueReadyEarly) {
    Decoration game(1.1);
    game.turn(kListUp);
    // About 1.5 seconds into the level this tap must do nothing, even though the list has just
    // been turned. The same tap half a second later places the item.
    game.tapOn("Thumb_poolDesign_centerPieces5.png", 0.5);
    EXPECT_FALSE(game.see("poolDesign_centerPieces*"));
    game.tapOn("Thumb_poolDesign_centerPieces5.png", 0.4);
    EXPECT_TRUE(game.see("poolDesign_centerPieces5.png"));
}

TEST(PoolDecoration, TheCloseButtonCutsTheIntroductionAndThenLeavesTheSpeakerFree) {
    {
        Decoration game(0.5);
        EXPECT_LT(game.see("IT'S TIME*").value().box.width(), game.see("DressUP_PopUp1.png").value().box.width());
        game.tap(kClose);
        EXPECT_EQ(game.timesStopped("its time to decorate the swimming pool.mp3"), 1);
        game.wait(0.6);
        EXPECT_FALSE(game.see("DressUP_PopUp1.png"));
    }
    Decoration game;
    game.tap(kClose);
    // The pop-up is gone after 3.1 seconds, so the same point now belongs to the speaker beneath
    // and starts its music.
    EXPECT_THAT(game.timesOf("music", "Music track.mp3"), SizeIs(1));
}

TEST(PoolDecoration, TheSpeakerTakesItsTimeToSwitch) {
    Decoration game;
    // The taps fall at 0, 1.0, 1.6, 2.6 and 3.2 seconds. Those that come 1.0 after a switch are
    // ignored, and those 1.6 after it switch again, which gives on, on, off, off, on.
    for (const auto& [rest, dancing] : {std::pair{1.0, true}, {0.6, true}, {1.0, false}, {0.6, false}, {0.0, true}}) {
        game.tap(kSpeaker);
        EXPECT_EQ(game.see("Speaker.json")->animation == "Idle", dancing) << game.now();
        game.wait(rest);
    }
}

TEST(PoolDecoration, DoneEntersThePoolAndNotAnEarlierOutfit) {
    Decoration game(0.1);
    // Set after the level has opened, so that it is the tap on Done that has to clear it.
    globals.isDressUp = true;
    game.tap(kDone);
    EXPECT_TRUE(globals.isPoolDecoration);
    EXPECT_FALSE(globals.isDressUp);
}

TEST(PoolDecoration, WaysOutFromUnderThePopUp) {
    for (const auto& [button, scene] : {std::pair{Vec2{970, 720}, "Level_Screen"},
                                        {{334, 715}, "Swiming_Pool_Clening_View"},
                                        {{976, 634}, "Lunch_Back_View"},
                                        {kDone, "VoteView"}}) {
        Decoration game(0.5);
        game.tap(button);
        game.wait(2);
        EXPECT_EQ(game.scene(), scene);
    }
    // The first press comes at 2.5 seconds and is ignored; the second comes a second later and
    // counts.
    Decoration game(2.5);
    game.back();
    game.wait(1);
    EXPECT_EQ(game.scene(), "Pool_Decoration") << "the back key is not on yet";
    game.back();
    game.wait(1);
    EXPECT_EQ(game.scene(), "Level_Screen");
}

TEST(PoolDecoration, ATapThatJustMissesThePagingArrowStaysInTheLevel) {
    Decoration game;
    // These points lie 34, 54 and 84 to the right of the arrow, towards the button at {334, 715}
    // that leaves for the cleaning level.
    for (const float x : {220, 240, 270}) game.tap({x, kListUp.y});
    game.wait(2);
    EXPECT_EQ(game.scene(), "Pool_Decoration");
}

TEST(PoolDecoration, CanBeCompletedWithOrWithoutAToddlerFirst) {
    for (const auto& [seed, toddlerSeconds] : {std::pair{1u, 0}, {2u, 30}, {49u, 30}}) {
        Decoration game(0, seed);
        game.letToddlerPlay(seed, toddlerSeconds);
        game.playUntil([] { return globals.isPoolDecoration; });
        // Exactly once, even if the toddler had already completed the set before the automatic
        // player took over.
        EXPECT_EQ(game.timesHeard(kCompletion), 1) << seed;
    }
}

}  // namespace
}  // namespace test

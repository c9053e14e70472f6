/*
 * Plays the pool cleaning level through simulated touches and checks what is in view, which sounds
 * were heard and which scene follows. `Cleaning` opens the level and waits until it takes input;
 * its helpers either let the automatic player advance to a given stage or move the finger in
 * jumps. Tools come in pairs, one at the upper and one at the lower icon, and a later pair is
 * offered after the earlier one is done. Most tests therefore first play up to the pair they need
 * and then press an icon, move and lift.
 */
#include "support/GameTest.h"

namespace test {
namespace {

constexpr Vec2 kUpperIcon{62, 540};
constexpr Vec2 kLowerIcon{62, 257};
// Distance from the point the picker has to reach to the finger holding it. For the first towel
// the finger goes to {448, 681}.
constexpr Vec2 kPickerGrip{80, 180};
constexpr Vec2 kFirstTowel = Vec2{368, 501} + kPickerGrip;
constexpr Vec2 kBasket = Vec2{891, 563} + kPickerGrip;
constexpr const char* kMarker = "playarea_Indication.png";

struct Cleaning : GameIn {
    explicit Cleaning(std::uint32_t seed = 1) : GameIn(SceneId::PoolCleaning, seed) { wait(3.1); }

    void playUntilOffered(const char* icon) {
        playUntil([&] { return see(icon).has_value(); });
        // The icon is in view before it can be relied on to answer a press, so callers get it a
        // little later.
        wait(1.1);
    }
    void playToTheEnd() {
        playUntil([&] { return scene() == "Pool_Decoration"; });
    }
    void moveThrough(std::initializer_list<Vec2> points) {
        // With a duration of 0 the finger jumps, so it touches nothing between the points.
        for (const Vec2 point : points) hand.slideTo(point, 0);
    }
};

TEST(PoolCleaning, SixToolsLeadToTheDecoration) {
    for (const std::uint32_t seed : {1, 2}) {
        Cleaning game(seed);
        game.playToTheEnd();
        EXPECT_EQ(game.timesHeard("LEAVES DROP.mp3"), 4 + 5 + 3);
        EXPECT_EQ(game.timesHeard("Scissor cut.mp3"), 7);
        EXPECT_EQ(game.timesHeard("CLEAN THE AREA AROUND THE SWIMMING POOL .mp3"), 1);
        const double arrival = game.timesOf("scene", "Pool_Decoration").at(0);
        // `ElementsAre` with one matcher also demands that the line is spoken exactly once, a
        // second before the scene changes.
        EXPECT_THAT(game.timesOf("sound", "LOOK EVERYTHING IS CLEAN NOW .mp3"),
                    ElementsAre(DoubleNear(arrival - 1, 0.05)));
    }
}

TEST(PoolCleaning, StaysFinishableAfterAToddler) {
    // Each icon stands for a different stage of the level, so the toddler gets at three different
    // pairs of tools.
    for (const char* icon : {"Clean_laundryPicker_icon.png", "Clean_3net_icon.png", "Clean_mop.png"}) {
        Cleaning game;
        game.playUntilOffered(icon);
        game.letToddlerPlay(7, 30);
        EXPECT_NO_THROW(game.playToTheEnd()) << icon;
    }
}

TEST(PoolCleaning, ATowelLetGoTooSoonIsBackInItsPlace) {
    Cleaning game;
    game.hand.press(kUpperIcon);
    game.moveThrough({kFirstTowel});
    EXPECT_TRUE(game.see("clean_Puck_dirtyTowel_1.png"));
    EXPECT_TRUE(game.see("Clean_laundary_basket.png"));
    EXPECT_FALSE(game.see("Setting_menu.png"));
    // Of the four towels, the one being carried has lost its marker.
    EXPECT_THAT(game.inView(kMarker), SizeIs(3));

    game.hand.lift();
    game.wait(0.3);
    EXPECT_THAT(game.inView("Clean_dirtyTowel_*"), SizeIs(4));
    EXPECT_FALSE(game.see("Clean_laundary_basket.png"));
    game.hand.press(kUpperIcon);
    // Four markers again show that the returned towel can be fetched once more, not merely that
    // its picture is back.
    EXPECT_THAT(game.inView(kMarker), SizeIs(4));
}

TEST(PoolCleaning, TheBasketStaysForATowelFetchedWhileItWasLeaving) {
    Cleaning game;
    game.hand.press(kUpperIcon);
    game.moveThrough({kFirstTowel, kBasket});
    game.hand.lift();
    // The basket has begun to leave by now but is not gone. The second towel is taken inside that
    // gap, and the wait after it is long enough for an uncancelled exit to finish.
    game.wait(0.25);
    game.hand.press(kUpperIcon);
    game.moveThrough({Vec2{769, 114} + kPickerGrip});
    game.wait(1);
    EXPECT_TRUE(game.see("clean_Puck_dirtyTowel_3.png"));
    EXPECT_TRUE(game.see("Clean_laundary_basket.png"));
}

TEST(PoolCleaning, OnlyOneToolIsInHandAndACancelledTouchKeepsIt) {
    Cleaning game;
    game.down(kUpperIcon);
    game.down(kLowerIcon, 1);
    // Cancelling both fingers must not drop the tool. It stays in hand until a later touch ends,
    // which the tap further down provides.
    game.cancel(0);
    game.cancel(1);
    game.wait(1);
    EXPECT_THAT(game.inView("Cleaning_ply_*Picker_open.png"), SizeIs(1));

    game.tap({500, 300});
    game.wait(0.15);
    game.down(kLowerIcon);
    EXPECT_THAT(game.inView("Cleaning_ply_*Picker_open.png"), IsEmpty()) << "too soon after the release";
}

TEST(PoolCleaning, TheFirstPressAfterACatchTakesATool) {
    Cleaning game;
    game.playUntilOffered("Clean_3net_icon.png");
    for (const Vec2 leaf : {Vec2{800, 354}, Vec2{356, 362}, Vec2{352, 232}}) {
        game.hand.press(kUpperIcon);
        // The finger sits {200, -40} away from the leaf so that the net itself is on it.
        game.moveThrough({leaf + Vec2{200, -40}});
        EXPECT_TRUE(game.see("Cleaning_pnl2net.png")) << leaf;
        game.hand.lift();
        game.wait(1.8);
    }
    // This press follows the last catch directly; were it swallowed, the trimmer would not open.
    game.hand.press(kLowerIcon);
    EXPECT_TRUE(game.see("Clean_treeTrimmer_open_New.png"));
}

TEST(PoolCleaning, TheTrimmerFinishesOnceThoughItIsStillHeld) {
    Cleaning game;
    game.playUntilOffered("Clean_3net_icon.png");
    game.hand.press(kLowerIcon);
    // The sights are a snapshot taken before the loop, so weeds that disappear while being cut do
    // not disturb the iteration.
    for (const Sight& weed : game.inView("Clean_treeCut_*")) game.hand.rub(weed.position + Vec2{130, -35}, 3);
    game.wait(3);
    game.hand.lift();
    game.wait(0.3);
    EXPECT_THAT(game.inView("Clean_treeCut_*"), IsEmpty());
    // At opacity 150 the icon is shown as used up, although the finger was still down when the
    // last weed fell.
    EXPECT_EQ(game.see("Clean_treeTrimmer_icon.png")->opacity, 150);
    EXPECT_FALSE(game.see("Clean_mop.png")) << "the net has not finished";
}

TEST(PoolCleaning, ScrubbingCountsMoves) {
    struct Case {
        Vec2 icon, finger;
        const char* patches;
        int moves;
    };
    Cleaning game;
    game.playUntilOffered("Clean_mop.png");
    for (const Case& c :
         {Case{kUpperIcon, {449, 80}, "Clean_algae_*", 52}, Case{kLowerIcon, {285, 666}, "Clean_dirt_*", 9}}) {
        const auto patchesLeft = [&] {
            // `sights` also reports what cannot be seen, which matters because a patch fades out
            // one move before it is removed. The x limit leaves out patches parked beyond the
            // right edge.
            return std::ranges::count_if(game.sights(c.patches), [](const Sight& s) { return s.position.x < 1024; });
        };
        const auto before = patchesLeft();
        game.hand.press(c.icon);
        // One move short of the limit: 51 of 52 for the algae and 8 of 9 for the dirt. The single
        // move that follows must take away exactly one patch.
        game.hand.rub(c.finger, c.moves - 1);
        EXPECT_EQ(patchesLeft(), before) << c.patches;
        game.moveThrough({c.finger});
        EXPECT_EQ(patchesLeft(), before - 1) << c.patches;
        game.hand.lift();
        game.wait(0.3);
    }
}

TEST(PoolCleaning, APatchScrubbedInvisibleButNotAwayIsStillMarked) {
    Cleaning game;
    game.playUntilOffered("Clean_mop.png");
    game.hand.press(kUpperIcon);
    game.hand.rub({449, 80}, 51);
    game.hand.lift();
    game.wait(0.3);
    EXPECT_FALSE(game.see("Clean_algae_1.png"));
    game.hand.press(kUpperIcon);
    // The faded patch still needs its last move, so it has to be among the four marked ones or a
    // player could not find it.
    EXPECT_THAT(game.inView(kMarker), SizeIs(4));
}

TEST(PoolCleaning, WaysOut) {
    for (const auto& [button, scene] :
         {std::pair{kHomeButton, "Level_Screen"}, {{976, 634}, "Pool_Decoration"}, {{56, 720}, "Pool_Repair"}}) {
        Cleaning game;
        game.hand.press(kUpperIcon);
        // A second finger tries the button while the first still holds the tool.
        game.down(button, 1);
        game.up(button, 1);
        game.hand.lift();
        game.wait(2);
        EXPECT_EQ(game.scene(), "Swiming_Pool_Clening_View") << "buttons are away while a tool is in hand";
        game.tap(button);
        game.wait(2);
        EXPECT_EQ(game.scene(), scene);
    }
    Cleaning game;
    game.hand.press(kUpperIcon);
    game.moveThrough({kFirstTowel});
    // Unlike the buttons, the back key works with a tool and a towel in hand.
    game.back();
    game.wait(1);
    EXPECT_EQ(game.scene(), "Level_Screen");
}

}  // namespace
}  // namespace test

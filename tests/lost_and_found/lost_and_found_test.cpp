/*
 * Plays the search level, in which a cat behind a door wishes for things that are dragged to its
 * paws. The LostAndFound fixture starts the scene and waits with the door still shut, so a test
 * calls openDoor before it can hand anything over. awaitWish then tells which thing is wanted, and
 * handOver drags it from where it was seen. Results are read from the recorded sounds and scenes,
 * from the pictures in view and from the cat's animation.
 */
#include "Classes/toolkit/Staging.h"
#include "support/SearchTest.h"

namespace test {
namespace {

constexpr Vec2 kDoor{914, 500};
constexpr Vec2 kPaws{768, 435};
constexpr Vec2 kFrogFloat{275, 704};

struct LostAndFound : SearchGame {
    explicit LostAndFound(std::uint32_t seed = 1) : SearchGame(SceneId::LostAndFound, seed, "hidden_dialogBox.png") {
        wait(3.1);
    }

    void openDoor() {
        tap(kDoor);
        wait(0.5);
    }
    /// Returns in the frame after the drop.
    void handOver(Vec2 thing) { drag(thing, kPaws, kFrameSeconds); }
    // Throws if no cat is in view, which fails the test at once.
    Sight cat() const { return see("Cat_Character_*").value(); }
};

TEST(LostAndFound, EightDifferentThingsEndTheLevel) {
    LostAndFound game;
    // Tried before the door opens, when it must have no effect.
    game.handOver(kFrogFloat);
    EXPECT_EQ(game.timesHeard("tap button.mp3"), 0) << "the things are inert until the door is open";
    game.openDoor();

    std::set<std::string> wishes;
    for (int turn = 0; turn < 8; ++turn) {
        const Sight thing = game.awaitWish();
        wishes.insert(thing.name);
        game.handOver(thing.centre());
    }
    const double last = game.now();
    game.wait(3.2);
    // The set drops repeats, so eight names mean that no wish came twice.
    EXPECT_THAT(wishes, SizeIs(8));
    EXPECT_EQ(game.timesHeard("door knock.mp3"), 1);
    EXPECT_THAT(game.timesOf("sound", "particle 2.mp3"), ElementsAre(DoubleNear(last + 0.2, 0.05)));
    // The change is due 3.0 seconds after the last drop and the wait lasted 3.2, so it must
    // already be recorded, and once only.
    EXPECT_THAT(game.timesOf("scene", "Level_Screen"), ElementsAre(DoubleNear(last + 2.2 + 0.8, 0.08)));
}

TEST(LostAndFound, CanBeFinishedAfterAToddler) {
    for (std::uint32_t seed : {1, 2, 3}) {
        LostAndFound game(seed);
        game.letToddlerPlay(seed, 30);
        game.finish();
    }
}

TEST(LostAndFound, EveryThingIsInViewPastTheCatAndItsBubble) {
    LostAndFound game;
    game.openDoor();
    game.tap(kFrogFloat);  // sends the hand away
    game.wait(9);
    // The bubble has to be up, or the test would not show that it leaves the things in view.
    ASSERT_TRUE(game.see("hidden_dialogBox.png"));
    const Image screen = game.screenshot();
    for (const std::string& thing : numbered("object%d.png", 4, 38)) {
        // Allows up to a quarter of a thing to be covered.
        EXPECT_GT(shareInView(game.see(thing).value(), screen), 0.75) << thing;
    }
}

TEST(LostAndFound, AForgottenWishComesBackWhenTheSadCatIsTapped) {
    LostAndFound game;
    game.openDoor();
    const Sight thing = game.awaitWish();
    game.wait(30);
    EXPECT_FALSE(game.see("hidden_dialogBox.png"));
    EXPECT_EQ(game.cat().animation, "Sad");
    EXPECT_EQ(game.timesHeard("Character 1_Sad.mp3"), 2);

    game.tap(game.cat().centre());
    game.wait(0.3);
    // One is the thing itself and the other its picture in the bubble.
    EXPECT_THAT(game.inView(thing.name), SizeIs(2));
}

TEST(LostAndFound, AWrongThingGoesBackWithoutItsShadowUntilItIsPutDownGently) {
    LostAndFound game;
    game.openDoor();
    game.handOver(kFrogFloat);
    EXPECT_EQ(game.cat().animation, "Sad");
    game.wait(0.6);
    EXPECT_EQ(game.see("object3.png")->position, kFrogFloat);
    // Two shadows are in view while the returned thing lacks its own; the gentle drag below makes
    // them three.
    EXPECT_THAT(game.inView("tube_sedow.png"), SizeIs(2));
    // Both arrows, which are hidden during a drag, are back.
    EXPECT_THAT(game.inView("level_next_previous.png"), SizeIs(2));

    game.drag(kFrogFloat, {400, 100}, 0.2);
    game.wait(0.6);
    EXPECT_THAT(game.inView("tube_sedow.png"), SizeIs(3));
}

TEST(LostAndFound, APickDoesNotStopTheCatOnItsWayIn) {
    LostAndFound game;
    game.openDoor();
    game.handOver(game.awaitWish().centre());
    game.wait(3.5);
    // Touches a thing while the cat is still walking. The exact position below would show a walk
    // that was cut short.
    game.tap(kFrogFloat);
    game.wait(1.3);
    EXPECT_EQ(game.cat().animation, "Right");
    EXPECT_EQ(game.cat().position, (Vec2{850, 0}));
}

TEST(LostAndFound, AThingHandedOverBeforeItShowsNeverAppearsInTheBubble) {
    // Both games use the default seed and so begin with the same wish. A rehearsal learns its name
    // before the real game shows it, and is gone before the real game starts.
    const Sight firstWish = [] {
        LostAndFound rehearsal;
        rehearsal.openDoor();
        return rehearsal.awaitWish();
    }();
    LostAndFound game;
    game.openDoor();
    game.handOver(firstWish.centre());
    ASSERT_EQ(game.timesHeard("Character 1_Wink.mp3"), 1);
    game.wait(5);
    EXPECT_THAT(game.inView(firstWish.name), IsEmpty());
}

TEST(LostAndFound, ASecondFingerCarriesNothingAndACancelledThingGoesHomeAtTheNextTouch) {
    LostAndFound game;
    game.openDoor();
    const Sight wish = game.awaitWish();
    game.down(kFrogFloat);
    game.move({400, 200});
    // The second finger tries the wished thing, so a wrongly accepted drag would be heard as a
    // wink.
    game.down(wish.centre(), 1);
    game.move(kPaws, 1);
    game.up(kPaws, 1);
    game.cancel();
    game.wait(1);
    EXPECT_EQ(game.timesHeard("Character 1_Wink.mp3"), 0);
    // The frog float stays where the cancel left it, 70 above the last finger point: 200 + 70 =
    // 270.
    EXPECT_EQ(game.see("object3.png")->position, (Vec2{400, 270}));

    // Touches an empty spot, since any new touch should send the thing home.
    game.tap({400, 60});
    game.wait(0.6);
    EXPECT_EQ(game.see("object3.png")->position, kFrogFloat);
    game.handOver(game.awaitWish().centre());
    EXPECT_EQ(game.timesHeard("Character 1_Wink.mp3"), 1);
}

TEST(LostAndFound, LeavesByTheHomeButtonAndByTheBackKeyInMidDrag) {
    // Leaves once with the door shut and once with a wish in the bubble.
    for (const bool isThinking : {false, true}) {
        LostAndFound game;
        if (isThinking) {
            game.openDoor();
            game.awaitWish();
        }
        game.tap(kHomeButton);
        game.wait(1.4);
        EXPECT_EQ(game.scene(), "Level_Screen");
    }
    LostAndFound game;
    game.openDoor();
    game.hand.press(kFrogFloat);
    EXPECT_FALSE(game.see("level_next_previous.png"));
    game.back();
    // The finger moves on after the back key, which must neither hold up nor change the departure.
    game.hand.slideTo(kPaws, 1);
    EXPECT_EQ(game.scene(), "Level_Screen");
}

TEST(LostAndFound, ArrowsLeadToTheLunchBreakAndThePuppy) {
    for (const auto& [arrow, scene] : {std::pair{Vec2{50, 720}, "Lunch_Back_View"}, {{980, 634}, "Puppy_View"}}) {
        LostAndFound game;
        game.tap(arrow);
        EXPECT_TRUE(game.see("hidden_door_closed.png")) << "the next arrow lies over the door";
        game.wait(1.5);
        EXPECT_EQ(game.scene(), scene);
    }
}

}  // namespace
}  // namespace test

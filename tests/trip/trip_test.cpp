/*
 * Plays the trip scene, in which things are dragged into a bag as a cat wishes for them, and
 * checks counts, positions, animations and times. Most tests drive it through Trip, whose helpers
 * wait for a wish, drop the thing at the bag and repeat until the clapping is heard. Sounds serve
 * as the record of what happened: one file name stands for a pick, another for a delivery. Since a
 * seed fixes the wishes, a test can rehearse a game and then use what it learned in a second one.
 */
#include "Classes/toolkit/Staging.h"
#include "support/AssetCopy.h"
#include "support/SearchTest.h"

namespace test {
namespace {

constexpr Vec2 kBag{602, 214};
// The places where trip_obj4.png and trip_obj28.png lie at home; tests compare positions with
// these exactly, so they must follow the layout.
constexpr Vec2 kBeachBall{348, 169};
constexpr Vec2 kSwimRing{342, 57};

struct Trip : SearchGame {
    explicit Trip(std::uint32_t seed = 1) : SearchGame(SceneId::Trip, seed, "trip_dialogBox.png") {}

    /// Returns in the frame after the drop.
    void pack(const Sight& thing) { drag(thing.centre(), kBag, kFrameSeconds); }
    void packNextWish() {
        const Sight thing = awaitWish();
        wait(0.3);
        pack(thing);
    }
    /// Returns when the cat has clapped, a second and a half after the last delivery.
    void fillBag() {
        // A bag takes three or four things, so the loop watches for a new clap instead of counting
        // deliveries. It compares with the count at the start because earlier bags have left claps
        // behind.
        const int claps = timesHeard("SINGLE CLAP.mp3");
        while (timesHeard("SINGLE CLAP.mp3") == claps) {
            packNextWish();
            wait(1.5);
        }
    }
    Sight cat() const { return see("Cat_Character_*").value(); }
};

TEST(Trip, FourDifferentCatsPackThreeOrFourThingsEach) {
    std::set<int> bagSizes;
    for (std::uint32_t seed : {1, 2}) {
        Trip game(seed);
        std::set<std::string> cats;
        for (int bag = 1; bag <= 4; ++bag) {
            const int before = game.timesHeard("Object Put in bag.mp3");
            game.fillBag();
            cats.insert(game.cat().name);
            EXPECT_TRUE(game.see(numbered("trip_bag%dOpen.png", bag)));
            bagSizes.insert(game.timesHeard("Object Put in bag.mp3") - before);
        }
        // The last fillBag ended about 1.5 seconds after the last delivery, so this runs on to
        // about 5.5 seconds, past the change of scene expected at 3.8 + 0.9 = 4.7.
        game.wait(4);
        const double last = game.timesOf("sound", "Object Put in bag.mp3").back();
        EXPECT_THAT(cats, SizeIs(4));
        EXPECT_EQ(game.timesHeard("SINGLE CLAP.mp3"), 12);
        EXPECT_THAT(game.timesOf("sound", "particle 2.mp3"), ElementsAre(DoubleNear(last + 1.8, 0.05)));
        EXPECT_THAT(game.timesOf("scene", "Level_Screen"), ElementsAre(DoubleNear(last + 3.8 + 0.9, 0.08)));
    }
    // The set gathers the sizes of all eight bags, so both sizes must turn up and no other may.
    EXPECT_THAT(bagSizes, ElementsAre(3, 4));
}

TEST(Trip, CanBeFinishedAfterAToddler) {
    for (std::uint32_t seed : {1, 2, 3}) {
        Trip game(seed);
        game.letToddlerPlay(seed, 30);
        game.finish();
    }
}

TEST(Trip, EveryThingIsInViewPastTheCatAndTheFurniture) {
    Trip game;
    game.wait(7);
    game.tap(kBeachBall);  // sends the hand away
    for (const char* mood : {"Idle", "Sad"}) {
        game.wait(11);
        ASSERT_TRUE(game.hand.waitUntil([&] { return game.cat().animation == mood; }, 20));
        game.wait(0.5);
        const Image screen = game.screenshot();
        for (const std::string& thing : numbered("trip_obj%d.png", 1, 51)) {
            // Up to a fifth of a thing may be covered. One that see() does not find at all makes
            // value() throw, which fails the test too.
            EXPECT_GT(shareInView(game.see(thing).value(), screen), 0.8) << thing << ", " << mood;
        }
    }
}

TEST(Trip, AWaitingCatTurnsSadForGoodUntilItsWishIsPicked) {
    Trip game;
    // The cat is still idle at 28.5 seconds and must be sad at 29.5, then at each of the next
    // nineteen looks, so a mood that swings back is caught.
    game.wait(1.5 + 27.0);
    EXPECT_EQ(game.cat().animation, "Idle_EB");
    for (int look = 0; look < 20; ++look) {
        game.wait(1);
        EXPECT_EQ(game.cat().animation, "Sad");
    }
    game.tap(game.awaitWish().centre());
    EXPECT_EQ(game.cat().animation, "idel_happy");

    game.wait(2.2);
    // This wrong pick comes little more than two seconds after the happy reaction, and the cat
    // must go on idling.
    game.tap(kBeachBall);
    game.wait(0.2);
    EXPECT_THAT(game.cat().animation, StartsWith("Idle")) << "too soon for another reaction";
}

TEST(Trip, AWrongThingIsRefusedNowAndThenAndGlidesHome) {
    Trip game;
    game.wait(7);
    game.hand.press(kBeachBall);
    // At one move a frame, 180 moves hold the thing over the bag for three seconds, long enough
    // for a second refusal but not for a third.
    game.hand.rub(kBag, 3 * 60);
    EXPECT_FALSE(game.see("Setting_menu.png"));
    game.hand.lift();
    game.wait(0.5);

    // Three different recordings can voice a refusal, so only their sum is fixed.
    EXPECT_EQ(game.timesHeard("A AA NOT THAT 1 .mp3") + game.timesHeard("HAVE TO TRY AGAIN .mp3") +
                  game.timesHeard("UMMM THAT'S A WRONG PIC .mp3"),
              2);
    EXPECT_EQ(game.timesHeard("Object Put in bag.mp3"), 0);
    EXPECT_EQ(game.see("trip_obj4.png")->position, kBeachBall);
    EXPECT_TRUE(game.see("Setting_menu.png"));
}

TEST(Trip, NeitherASecondFingerNorACancelledTouchStrandsAThing) {
    Trip game;
    game.wait(7);
    game.down(kBeachBall);
    game.down(kSwimRing, 1);
    // Moves finger 0, which holds the ball; the ring under finger 1 must stay where it lies.
    game.move({900, 60});
    EXPECT_EQ(game.see("trip_obj28.png")->position, kSwimRing);
    game.up(kSwimRing, 1);
    game.cancel();
    game.wait(1);
    // A cancelled touch does not send the ball home by itself. It stays where it was held, its y
    // 70 more than the finger's 60, until the next touch below releases it.
    EXPECT_EQ(game.see("trip_obj4.png")->position, (Vec2{900, 130}));

    game.tap(kSwimRing);
    game.wait(0.5);
    EXPECT_EQ(game.see("trip_obj4.png")->position, kBeachBall);
}

TEST(Trip, NothingCanBePickedBetweenTwoBags) {
    Trip game;
    game.fillBag();
    const int picks = game.timesHeard("tap button.mp3");
    while (game.timesHeard("Zip open.mp3") < 2) game.tap(kBeachBall);
    EXPECT_EQ(game.timesHeard("tap button.mp3"), picks);
}

TEST(Trip, AThingPackedBeforeItShowsNeverAppearsInTheBubble) {
    // The rehearsal has the same seed and makes the same first delivery, so its second wish is
    // also that of the real game. The lambda ends the rehearsal before the real game is created.
    const Sight secondWish = [] {
        Trip rehearsal;
        rehearsal.packNextWish();
        rehearsal.wait(1);
        return rehearsal.awaitWish();
    }();
    Trip game;
    game.packNextWish();
    game.wait(1.55);
    game.pack(secondWish);
    // Without this, a drop that was not accepted would leave the last check proving nothing about
    // the bubble.
    ASSERT_EQ(game.timesHeard("Object Put in bag.mp3"), 2);
    game.wait(4);
    EXPECT_THAT(game.inView(secondWish.name), IsEmpty());
}

TEST(Trip, TheLastCatWalksOffWhateverIsPicked) {
    Trip game;
    for (int bag = 0; bag < 4; ++bag) game.fillBag();
    // From about 1.5 seconds after the last delivery this leads to 2.7. The cat is then looked at
    // near 3.0 and 3.8 seconds, before the scene changes at about 4.7.
    game.wait(1.2);
    const int picks = game.timesHeard("tap button.mp3");
    game.tap(game.see("trip_obj*")->centre());
    // Makes sure that the tap really picked something up, as the test is about a pick that must
    // not hold the cat back.
    ASSERT_GT(game.timesHeard("tap button.mp3"), picks);
    game.wait(0.3);
    EXPECT_EQ(game.cat().animation, "Idle_EB");
    game.wait(0.75);
    EXPECT_FALSE(game.see("Cat_Character_*"));
}

TEST(Trip, LeavesByTheHomeButtonOrTheBackKeyButNotByItsFoldedArrows) {
    {
        Trip game;
        game.wait(2.5);
        // The back key at 2.5 seconds does not leave: five seconds later the scene is still the
        // trip. In the second game below, the same key works after six seconds.
        game.back();
        game.wait(3.5);
        for (Vec2 arrow : {Vec2{16, 720}, Vec2{1016, 634}}) game.tap(arrow);
        game.wait(1.5);
        EXPECT_EQ(game.scene(), "trip");
        game.tap(kHomeButton);
        game.wait(1.4);
        EXPECT_EQ(game.scene(), "Level_Screen");
    }
    Trip game;
    game.wait(6);
    game.hand.press(kBeachBall);
    game.hand.slideTo({500, 500});
    game.back();
    // Goes on dragging for a second after the back key, so the scene changes while a thing is
    // still held.
    game.hand.slideTo(kBag, 1);
    EXPECT_EQ(game.scene(), "Level_Screen");
}

TEST(Trip, ThePlayerFindsAndPacksEveryOneOfTheThingsWhereItLies) {
    // A game wishes for a dozen or more of the fifty-one; some thirty games wish for them all.
    std::set<std::string> wished;
    for (std::uint32_t seed = 1; seed <= 60 && wished.size() < 51; ++seed) {
        Trip game(seed);
        // The condition doubles as an observer: each time playUntil asks whether the game is over,
        // the current wish is noted first. The set absorbs repeats.
        autoplay::playUntil(game.hand, [&] {
            if (const auto wish = autoplay::wishedThing(game, "trip_dialogBox.png")) wished.insert(wish->name);
            return game.scene() == "Level_Screen";
        });
    }
    std::vector<std::string> missing;
    for (const std::string& thing : numbered("trip_obj%d.png", 1, 51)) {
        if (!wished.contains(thing)) missing.push_back(thing);
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST(Trip, IsFinishedByItsPlayerWhenTheWishedThingsPictureIsDamaged) {
    AssetCopy assets;
    assets.cutShort("trip_obj16.png");
    HeadlessGame game({.seed = 1, .assetFolder = assets.path()});
    game.open(SceneId::Trip);
    Hand hand(game);
    ASSERT_TRUE(hand.waitUntil([&] { return autoplay::wishedThing(game, "trip_dialogBox.png").has_value(); }, 12));
    // The damage matters only if this game wishes for the damaged thing, so a change in how seeds
    // lead to wishes shows up here first.
    EXPECT_EQ(autoplay::wishedThing(game, "trip_dialogBox.png")->name, "trip_obj16.png");
    autoplay::finishLevel(hand);
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("trip_obj16.png")));
}

}  // namespace
}  // namespace test

/*
 * Plays the smoothie bar by hand: a cat orders two fruits and a bottle, the player drops them into
 * the jug, runs the mixer, pours, and brings the glass to the cat's mouth. Bar offers these steps
 * as fillJug, mix and pour, to be called in that order, since each waits until the next can begin.
 * Other tests break the order on purpose, with wrong goods, snatched or abandoned drags, a second
 * finger, arrows and the back key. They judge by sounds, positions and opacities that nothing is
 * lost or counted twice.
 */
#include <algorithm>

#include "Classes/toolkit/Staging.h"
#include "support/GameTest.h"

namespace test {
namespace {

constexpr Vec2 kJugMouth{545, 287};
constexpr Vec2 kSwitch{549, 168};
constexpr Vec2 kJug{554, 253};
constexpr Vec2 kGlass{719, 191};
constexpr Vec2 kBelowMouth{784, 376};
// Outside both the bubble and the rack, so a fruit held here counts neither as an icon nor as back
// in its place.
constexpr Vec2 kNowhere{400, 500};
// An order's icon and the thing itself share a picture name, and position alone tells them apart:
// a sight at (400, 650) is an icon, one at (100, 500) is not.
constexpr Rect kBubble{{340, 600}, {620, 700}};
constexpr Rect kRack{{0, 340}, {210, 660}};
constexpr const char* kFruitDrop = "fruit put in jar.mp3";

struct Bar : GameIn {
    // The seed settles what is ordered, and some tests rely on what seeds 1 and 2 bring between
    // them.
    explicit Bar(std::uint32_t seed = 1) : GameIn(SceneId::Smoothie, seed) {}

    /// The order's icons, or with `inBubble` false the things themselves.
    std::vector<Sight> all(std::string_view pattern, bool inBubble) const {
        auto found = sights(pattern);
        // Drops the sights on the wrong side: with inBubble true, an icon inside compares true
        // with true and stays.
        std::erase_if(found, [&](const Sight& sight) { return kBubble.contains(sight.position) != inBubble; });
        return found;
    }
    // If the order has no such icon, at() throws and the test fails here instead of reading past
    // the end.
    std::string orderedFruit(int index) const { return all("smoothi_fruit*", true).at(index).name; }
    std::string orderedBottle() const { return all("smoothi_juiceunused*", true).at(0).name; }
    std::string unordered(const std::string& pattern) const {
        // Three numbers are enough, because an order holds two fruits and one bottle. With fruits
        // 1 and 3 ordered, the answer is fruit 2.
        for (const std::string& name : numbered(pattern, 1, 3)) {
            if (all(name, true).empty()) return name;
        }
        return "";
    }
    Vec2 homeOf(const std::string& name) const { return all(name, false).at(0).position; }
    /// Two of each when nothing is being carried: one to take, and one that stays.
    int fruitsOnRack() const {
        return std::ranges::count_if(inView("smoothi_fruit*"), [](const Sight& fruit) {
            // A fruit that is still fading in does not count. Eight kinds, two of each, make 16
            // when all are back, and 15 while one is in the hand.
            return fruit.opacity == 255 && kRack.contains(fruit.position);
        });
    }
    Sight cat() const { return see("Cat_Character_*").value(); }

    void flick(Vec2 from, Vec2 to) { drag(from, to, kFrameSeconds); }
    void add(const std::string& name) { flick(homeOf(name), kJugMouth); }
    // Returns without playing on if the sound was heard earlier in this game.
    void playUntilHeard(const char* sound) {
        playUntil([&] { return timesHeard(sound) > 0; });
    }
    /// Returns as the switch is armed.
    void fillJug() {
        wait(2);
        // The list is built whole before the first add, so all three names are read while the
        // order is untouched.
        for (const std::string& name : {orderedFruit(0), orderedFruit(1), orderedBottle()}) add(name);
        wait(3.2);
    }
    /// Each returns as the next step can begin.
    void mix() {
        tap(kSwitch);
        wait(4);
    }
    void pour() {
        flick(kJug, {800, 300});
        wait(3.6);
    }
};

TEST(Smoothie, FourDifferentCatsOrderDrinkAndLeave) {
    std::set<std::string> bottles;
    for (std::uint32_t seed : {1, 2}) {
        Bar game(seed);
        std::set<std::string> cats;
        for (int customer = 1; customer <= 4; ++customer) {
            game.fillJug();
            bottles.insert(game.orderedBottle());
            cats.insert(game.cat().name);
            game.mix();
            game.pour();
            game.flick(kGlass, kBelowMouth);
            // The last cat's leaving ends in the level screen 8 seconds after its drink, so the
            // last wait must be longer than that.
            game.wait(customer < 4 ? 7.5 : 8.2);
        }
        const double lastDrink = game.timesOf("sound", "drink.mp3").back();
        EXPECT_THAT(cats, SizeIs(4));
        for (const char* sound : {"I WISH TO HAVE A SMOOTHIE.mp3", "WOW THE INGREDIENTS ARE SO FRESH .mp3",
                                  "AW TIME TO ENJOY THE SMOOTHIE NOW .mp3", "Right tick.mp3", "POP UP.mp3"}) {
            EXPECT_EQ(game.timesHeard(sound), 4) << sound;
        }
        // Three claps for each of the four customers.
        EXPECT_EQ(game.timesHeard("SINGLE CLAP.mp3"), 12);
        EXPECT_EQ(game.timesStopped("mixer.mp3"), 4);
        // ElementsAre with a single matcher also demands that the sound came once, after the last
        // drink and not after each.
        EXPECT_THAT(game.timesOf("sound", "particle 2.mp3"), ElementsAre(DoubleNear(lastDrink + 5.1, 0.05)));
        EXPECT_THAT(game.timesOf("scene", "Level_Screen"), ElementsAre(DoubleNear(lastDrink + 7.1 + 0.9, 0.08)));
    }
    EXPECT_THAT(bottles, SizeIs(3));
}

TEST(Smoothie, CanBeFinishedAfterAToddler) {
    for (std::uint32_t seed : {1, 2, 3}) {
        Bar game(seed);
        game.letToddlerPlay(seed, 20);
        game.playUntilHeard("mixer.mp3");
        // The second spell starts no earlier than the first sound of the mixer, and the other seed
        // gives it different play from the first.
        game.letToddlerPlay(seed + 100, 20);
        game.finish();
    }
}

TEST(Smoothie, ThePlayerServesEveryFruitAndBottleFromTheRackAndTheCounter) {
    // Between them, these two games order all eight fruits and all three bottles.
    std::set<std::string> ordered;
    for (std::uint32_t seed : {1, 2}) {
        Bar game(seed);
        // The condition is asked again and again during play, so it also serves to note the orders
        // as they appear. Icons below full opacity are passed over, as they may be fading in or
        // already served.
        autoplay::playUntil(game.hand, [&] {
            for (const std::string_view pattern : {"smoothi_fruit*", "smoothi_juiceunused*"}) {
                for (const Sight& icon : game.all(pattern, true)) {
                    if (icon.opacity == 255) ordered.insert(icon.name);
                }
            }
            return game.scene() == "Level_Screen";
        });
        EXPECT_EQ(game.timesHeard("drink.mp3"), 4);
    }
    std::vector<std::string> menu = numbered("smoothi_fruit%d.png", 1, 8);
    std::ranges::copy(numbered("smoothi_juiceunused%d.png", 1, 3), std::back_inserter(menu));
    EXPECT_THAT(ordered, UnorderedElementsAreArray(menu));
}

TEST(Smoothie, OnlyWhatIsOrderedGoesInAndOnlyOnce) {
    Bar game;
    game.wait(2);
    const std::string wrongBottle = game.unordered("smoothi_juiceunused%d.png");
    const Vec2 bottleHome = game.homeOf(wrongBottle);
    game.add(wrongBottle);
    game.flick(game.homeOf(game.unordered("smoothi_fruit%d.png")) + Vec2{0, -40}, kJugMouth);
    // The jug is still empty, so neither the switch nor the jug may respond.
    game.tap(kSwitch);
    game.flick(kJug, {800, 300});
    game.wait(1);
    EXPECT_EQ(game.timesHeard(kFruitDrop), 0);
    EXPECT_EQ(game.homeOf(wrongBottle), bottleHome);

    // Three rounds offer each ordered fruit three times, yet only two drops may be heard. The
    // bottle is still lacking, so the steps that follow a full order must stay silent.
    for (int attempt = 0; attempt < 3; ++attempt) {
        game.add(game.orderedFruit(0));
        game.add(game.orderedFruit(1));
        game.wait(2.1);
    }
    EXPECT_EQ(game.timesHeard(kFruitDrop), 2);
    for (const char* sound : {"lead close.mp3", "switch on.mp3", "water pour in jar.mp3"}) {
        EXPECT_EQ(game.timesHeard(sound), 0) << sound;
    }
    EXPECT_EQ(game.fruitsOnRack(), 16);
}

TEST(Smoothie, AFruitAddedAsItsIconFadesInCountsOnceAndTheCatStillArrives) {
    Bar game;
    game.hand.wait(1.15);
    while (game.all("smoothi_fruit*", true)[0].opacity <= 150) game.wait(kFrameSeconds);
    // The icon has just passed 150 on its way to 255, and 150 is also what it shows once served. A
    // fade-in that ran on would undo the mark, which the check of the opacity below would catch.
    game.add(game.orderedFruit(0));
    game.wait(3);
    EXPECT_EQ(game.timesHeard(kFruitDrop), 1);
    EXPECT_EQ(game.all("smoothi_fruit*", true)[0].opacity, 150);
    EXPECT_EQ(game.cat().position, Vec2(800, -280));
}

TEST(Smoothie, FruitsComeBackToTheRackHoweverQuicklyTheyAreAdded) {
    // The gaps bring the second fruit at different moments of the first one's way through the jug
    // and back.
    for (double gap : {0.1, 0.7, 1.2}) {
        Bar game;
        game.wait(2);
        game.add(game.orderedFruit(0));
        game.wait(gap);
        game.add(game.orderedFruit(1));
        game.wait(2.5);
        EXPECT_EQ(game.timesHeard(kFruitDrop), 2) << gap;
        EXPECT_EQ(game.fruitsOnRack(), 16) << gap;
    }
}

TEST(Smoothie, AFruitSnatchedBackFromTheJugStaysInView) {
    // The points follow the fruit down into the jug: at height 357 after 0.2 seconds, at 235 after
    // a full second.
    for (auto [wait, where] : {std::pair{0.2, Vec2{533, 357}}, {1.0, Vec2{535, 235}}}) {
        Bar game;
        game.wait(2);
        game.add(game.orderedFruit(0));
        game.wait(wait - 0.02);
        game.flick(where, kNowhere);
        game.wait(3);
        EXPECT_EQ(game.timesHeard("Fruit put in jar.mp3"), 1) << wait;
        EXPECT_EQ(game.fruitsOnRack(), 16) << wait;
    }
}

TEST(Smoothie, AFruitGoesHomeWhenTheNextOrderOrAnotherPickTakesItFromTheHand) {
    Bar game;
    game.playUntilHeard("drink.mp3");
    // Waits until 6.5 seconds after the drink began, whatever time has passed since: at 0.1
    // seconds past it, the wait is 6.4.
    game.wait(game.timesOf("sound", "drink.mp3")[0] + 6.5 - game.now());
    game.hand.press(game.homeOf("smoothi_fruit3.png"));
    game.hand.slideTo(kNowhere);
    EXPECT_EQ(game.fruitsOnRack(), 15);
    // The next order arrives while the finger is still down and sends the fruit home, so the lift
    // that follows must change nothing.
    game.wait(2);
    game.hand.lift();
    EXPECT_EQ(game.fruitsOnRack(), 16);

    game.hand.press(game.homeOf("smoothi_fruit3.png"));
    game.hand.slideTo(kNowhere);
    // A cancelled touch brings no release, so the fruit is still out when another one is picked,
    // and that pick has to send it back.
    game.cancel();
    game.tap(game.homeOf("smoothi_fruit8.png"));
    game.wait(1);
    EXPECT_EQ(game.fruitsOnRack(), 16);
}

TEST(Smoothie, ASecondFingerNeitherAddsNorStrandsAnything) {
    Bar game;
    game.wait(2);
    const std::string first = game.orderedFruit(0);
    const std::string second = game.orderedFruit(1);
    game.down(game.homeOf(first));
    // Finger 1 is the second one; calls without a number belong to the first, which already holds
    // its fruit.
    game.down(game.homeOf(second), 1);
    game.move(kJugMouth, 1);
    game.wait(0.1);
    EXPECT_EQ(game.timesHeard(kFruitDrop), 0);
    game.up(kJugMouth, 1);

    game.move(kJugMouth);
    // The fruit counts as soon as it reaches the jug's mouth, before the finger is lifted.
    EXPECT_EQ(game.timesHeard(kFruitDrop), 1);
    game.up(kJugMouth);
    game.wait(2.2);
    EXPECT_EQ(game.fruitsOnRack(), 16);
    game.finish();
}

TEST(Smoothie, AJugOrGlassLetGoHalfWayReturnsAndCanBeTakenAgain) {
    Bar game;
    game.fillJug();
    game.mix();
    game.flick(kJug, kNowhere);
    game.wait(0.5);
    EXPECT_EQ(game.see("smoothi_blender_jug_up.png")->position, kJug);
    EXPECT_TRUE(game.see("Tovrane Hand.png"));

    game.pour();
    game.flick(kGlass, kNowhere);
    game.wait(0.6);
    EXPECT_EQ(game.see("smoothi_glass.png")->position, kGlass);
    game.flick(kGlass, kBelowMouth);
    EXPECT_EQ(game.timesHeard("drink.mp3"), 1);
}

TEST(Smoothie, AWaitingCatOrdersOnceAndTurnsSadForGood) {
    Bar game;
    // At 27 seconds the cat is still idle, and from 28 on each look for 20 seconds must find it
    // sad, so the change falls in between.
    game.wait(1.5 + 25.5);
    EXPECT_EQ(game.cat().animation, "Idle");
    for (int look = 0; look < 20; ++look) {
        game.wait(1);
        EXPECT_THAT(game.cat().animation, StartsWith("Sad"));
    }
    EXPECT_THAT(game.timesOf("sound", "I WISH TO HAVE A SMOOTHIE.mp3"), ElementsAre(DoubleNear(3, 0.05)));
}

TEST(Smoothie, TheArrowsLeadOnAndBackEvenWhileTheMixerRuns) {
    for (auto [arrow, scene] : {std::pair{Vec2{976, 634}, "Pool_Repair"}, {Vec2{196, 720}, "trip"}}) {
        Bar game;
        game.fillJug();
        game.tap(kSwitch);
        game.tap(arrow);
        // Leaving takes about two seconds: the old scene must still stand at 1.9, and the new one
        // at 2.1.
        game.wait(1.9);
        EXPECT_EQ(game.scene(), "smoothy");
        game.wait(0.2);
        EXPECT_EQ(game.scene(), scene);
        // The mixer is running when the arrow is tapped, so leaving has to silence it, and just
        // once.
        EXPECT_EQ(game.timesStopped("mixer.mp3"), 1);
    }
}

TEST(Smoothie, AGlassHandedOverAfterAnArrowDoesNotCallOffLeaving) {
    Bar game;
    game.fillJug();
    game.mix();
    game.pour();
    game.tap({976, 634});
    // The cat's drink now begins while the departure is already under way, and what follows a
    // drink must not replace it.
    game.flick(kGlass, kBelowMouth);
    game.wait(2.2);
    EXPECT_EQ(game.scene(), "Pool_Repair");
}

TEST(Smoothie, HomeAndBackLeadToTheLevelScreen) {
    for (bool usesBackKey : {false, true}) {
        Bar game;
        // A press of the back key as the scene opens must do nothing: the rack is still needed 3.1
        // seconds later.
        game.back();
        game.wait(3.1);
        game.hand.press(game.homeOf("smoothi_fruit3.png"));
        game.hand.slideTo(kNowhere);
        // These buttons are hidden while a fruit is in the hand. The back key is therefore tried
        // with the fruit still held, and the tap on the home button comes only after the lift.
        EXPECT_FALSE(game.see("Setting_menu.png"));
        EXPECT_FALSE(game.see("level_next_previous.png"));
        if (usesBackKey) game.back();
        game.hand.lift();
        if (!usesBackKey) game.tap({970, 720});
        game.wait(1.4);
        EXPECT_EQ(game.scene(), "Level_Screen");
    }
}

}  // namespace
}  // namespace test

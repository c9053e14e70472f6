/*
 * Plays the title as a visitor would: in from the splash, on to the level screen and back, and
 * through the cats, the swimmer, the ball and the name that answer taps there. Things are tapped
 * by picture name, and the result is read from sounds, animations and positions. Many checks come
 * in pairs, one just before a waiting time ends and one just after, so changing a wait can empty a
 * test of its meaning.
 */
#include "shell/ShellTest.h"
#include "support/AssetCopy.h"

namespace test {
namespace {

TEST(Title, LeadsFromTheSplashToTheLevelScreenAndBack) {
    HeadlessGame game;
    tapOn(game, "play_portrait.png");
    game.wait(2.8);
    tapOn(game, "mainscreen_play.png");
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 0) << "touches wait for three seconds";

    // Together 3.1 seconds from the splash, just past the title's wait for touches.
    game.wait(0.3);
    EXPECT_EQ(game.audio().music(), "MUSIC.mp3");
    EXPECT_THAT(game.audio().loops(), ElementsAre("Water Splash.mp3"));
    tapOn(game, "mainscreen_play.png");
    game.back();
    game.wait(2.3);
    EXPECT_EQ(game.scene(), "Level_Screen");
    EXPECT_THAT(game.audio().loops(), IsEmpty());
    EXPECT_EQ(game.timesCalled("getInstance"), 0) << "play switches the back key off";

    tapOn(game, "LS_home.png");
    game.wait(1.8);
    EXPECT_EQ(game.scene(), "Main_Screen");
    // A closed panel keeps the share button at the gear's own position, so equal positions mean
    // closed.
    EXPECT_EQ(game.see("Setting_share.png")->position, game.see("Setting_setting.png")->position)
        << "the panel starts open on the first visit only";
    game.back();
    EXPECT_EQ(game.timesCalled("getInstance"), 1);
    EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(Title, IsReachedByATapWhereTheSplashsDamagedPlayButtonStands) {
    // The box is copied from a game with whole pictures that lives for this statement only; it is
    // the measure for the damaged one.
    const Rect built = HeadlessGame().see("play_portrait.png").value().box;
    AssetCopy assets;
    assets.overwrite("play_portrait.png");
    HeadlessGame game({.assetFolder = assets.path()});
    const auto button = game.sights("play_portrait.png");
    ASSERT_THAT(button, SizeIs(1));
    EXPECT_EQ(button[0].box, built);
    // A bare point is tapped, because tapOn would need the picture to be in view.
    game.tap(built.centre());
    game.wait(0.5);
    EXPECT_EQ(game.scene(), "Main_Screen");
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("play_portrait.png")));
}

TEST(Title, CatsPerformAndThenRest) {
    struct Cat {
        const char* skeleton;
        const char* animation;
        const char* sound;
    };
    LiveTitle game;
    for (const Cat& cat : {Cat{"cat_baby_front_2.json", "Eating", "Cat Baby Front 2_Eating.mp3"},
                           Cat{"Cat_Yelow.json", "Clap", "Cat Red_Clap.mp3"}}) {
        SCOPED_TRACE(cat.skeleton);
        tapOn(game, cat.skeleton);
        EXPECT_EQ(game.see(cat.skeleton)->animation, cat.animation);
        // The tap at 5.7 seconds must find the cat resting and deaf, and the one at 6.1 starts the
        // act again. Three taps thus give two sounds.
        game.wait(5.7);
        tapOn(game, cat.skeleton);
        EXPECT_EQ(game.see(cat.skeleton)->animation, "Idle_EB");
        game.wait(0.4);
        tapOn(game, cat.skeleton);
        EXPECT_EQ(game.timesHeard(cat.sound), 2);
    }
}

TEST(Title, TheYellowCatsFaceIsNotPartOfTheName) {
    LiveTitle game;
    game.wait(2.5);  // the name at rest
    const int vocals = game.timesHeard("larkmeadow.mp3");
    const Rect cat = game.see("Cat_Yelow.json")->box;
    // The point lies four fifths of the way up the cat's box: a box from 100 to 200 gives 180. The
    // song's count must not move, though the name is near.
    game.tap({(cat.min.x + cat.max.x) / 2, cat.min.y + 0.8f * (cat.max.y - cat.min.y)});
    EXPECT_EQ(game.timesHeard("Cat Red_Clap.mp3"), 1);
    EXPECT_EQ(game.timesHeard("larkmeadow.mp3"), vocals);
}

TEST(Title, SwimmerDoesALapAndComesHome) {
    LiveTitle game;
    const Vec2 home = game.see("Cat_Face.json")->position;
    tapOn(game, "Cat_Face.json");
    game.wait(1.2);
    tapOn(game, "Cat_Face.json");
    EXPECT_GT(game.see("Cat_Face.json")->position.x, home.x + 150) << "a second tap does not restart the lap";
    game.wait(7);
    EXPECT_THAT(game.see("Cat_Face.json")->position, IsNear(home, 20));
}

TEST(Title, BallAndNameShareACoolDown) {
    LiveTitle game;
    // The song may have been heard already, so later checks compare with this count instead of
    // zero.
    const int vocals = game.timesHeard("larkmeadow.mp3");
    tapOn(game, "MS_ball.png");
    game.wait(1);
    EXPECT_GT(game.see("MS_ball.png")->position.y, 500);
    tapOn(game, "Title.png");
    EXPECT_EQ(game.timesHeard("larkmeadow.mp3"), vocals);

    // The name is tapped 3.1 seconds after the ball, when the shared pause is over. Its song
    // starts a new pause, which must refuse the ball tapped right after it, so the ball's sound
    // stays at one.
    game.wait(2.1);
    tapOn(game, "Title.png");
    tapOn(game, "MS_ball.png");
    EXPECT_EQ(game.timesHeard("larkmeadow.mp3"), vocals + 1);
    EXPECT_EQ(game.timesHeard("tap button.mp3"), 1);
}

}  // namespace
}  // namespace test

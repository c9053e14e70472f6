/*
 * Checks where the level screen leads by tapping its icons, boards and home button or pressing the
 * back key, then reading the scene's name. Each test starts from a Hub, which routes the levels to
 * blank scenes named by their enum number, so Hub::nameOf gives the name to expect on arrival.
 */
#include "shell/ShellTest.h"

namespace test {
namespace {

/// The level screen, with an empty scene in place of each level, so that these tests depend on none of them.
struct Hub : GameIn {
    Hub() : GameIn(SceneId::LevelScreen) {
        replaceLevels<SceneId::Trip, SceneId::Hospital, SceneId::PoolCleaning, SceneId::PoolRepair,
                      SceneId::LostAndFound, SceneId::Spa, SceneId::Smoothie, SceneId::Lunch, SceneId::Puppy,
                      SceneId::DressUp>();
    }

    static std::string nameOf(SceneId level) { return std::to_string(static_cast<int>(level)); }

    // The fold registers one route for each level in the list, and each factory makes a new blank
    // scene when called.
    template <SceneId... levels>
    static void replaceLevels() {
        (Route(levels, [] { return std::make_shared<Scene>(nameOf(levels)); }), ...);
    }
};

TEST(LevelScreen, EachIconAndTwoBoardsOpenTheirLevel) {
    const std::pair<const char*, SceneId> targets[] = {
        {"LS_level1.png", SceneId::Trip},
        {"LS_level2.png", SceneId::Hospital},
        {"LS_level3.png", SceneId::PoolCleaning},
        {"LS_level4.png", SceneId::PoolRepair},
        {"LS_level5.png", SceneId::LostAndFound},
        {"LS_level6.png", SceneId::Spa},
        {"LS_level7.png", SceneId::Smoothie},
        {"LS_level8.png", SceneId::Lunch},
        {"LS_level9.png", SceneId::Puppy},
        {"LS_level10.png", SceneId::DressUp},
        {"Food", SceneId::Smoothie},
        {"Lunch Break", SceneId::Lunch},
    };
    Hub game;
    for (const auto& [name, level] : targets) {
        // The tap before this one has left for a level, so the screen is opened afresh for each
        // target.
        game.open(SceneId::LevelScreen);
        tapOn(game, name);
        game.wait(2);
        EXPECT_EQ(game.scene(), Hub::nameOf(level)) << name;
    }
}

TEST(LevelScreen, NoTwoIconsShareAPoint) {
    Hub game;
    const auto icons = game.inView("LS_level*.png");
    // Without this, an empty list would pass the loops below.
    ASSERT_EQ(icons.size(), 10u);
    for (const Sight& icon : icons) {
        for (const Sight& other : icons) {
            // An icon is also compared with itself, where the boxes must meet, so one expectation
            // covers both cases.
            EXPECT_EQ(icon.box.meets(other.box), icon.name == other.name) << icon.name << ", " << other.name;
        }
    }
}

TEST(LevelScreen, AnEarlyChoiceIsFinal) {
    Hub game;
    game.wait(0.9);
    tapOn(game, "LS_level7.png");
    // The level screen is still in view 0.85 seconds after the choice, so the taps and the back
    // key below all come while the game is leaving it.
    game.wait(0.85);
    tapOn(game, "LS_level2.png");
    tapOn(game, "LS_home.png");
    game.back();
    game.wait(2);
    EXPECT_EQ(game.scene(), Hub::nameOf(SceneId::Smoothie));
    EXPECT_EQ(game.timesCalled("showMore"), 0);
    EXPECT_EQ(game.timesCalled("showInterstitialAd"), 2);
}

TEST(LevelScreen, BackKeyReturnsToTheTitleWithNoAd) {
    Hub game;
    game.wait(0.5);
    game.back();
    game.wait(1);
    EXPECT_EQ(game.scene(), "Main_Screen");
    EXPECT_EQ(game.timesCalled("showInterstitialAd"), 0);
}

}  // namespace
}  // namespace test

/*
 * Drives the whole game without a screen, through touches, host reports and pauses, and checks the
 * scenes, sounds, settings and host events that result. Most tests build a HeadlessGame, while the
 * skeleton tests use a bare stage. Tests about a restart run two of these in turn over one data
 * folder, so that the settings carry over. Time passes through wait and drag, so the durations
 * decide which moment of a transition or squeeze is being looked at.
 */
#include "Classes/app/GameApplication.h"
#include "Classes/app/TextLookup.h"
#include "Classes/toolkit/Toolkit.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/files/TemporaryFolder.h"
#include "support/GameTest.h"

namespace test {
namespace {

constexpr Vec2 kPlayButton{538, 203};

float sceneHeight() {
    return director().runningScene()->scale().y;
}

TEST(Splash, OpensTheTitleOnlyOnAReleaseOverItsButton) {
    HeadlessGame game;
    // Pressed on the button but released elsewhere, which must not count; the back key must not
    // leave the scene either. The drag further down does the reverse and does count.
    game.drag(kPlayButton, {100, 600}, 0.1);
    game.back();
    EXPECT_EQ(game.scene(), "SplashActivity");
    EXPECT_EQ(game.timesCalled("getInstance"), 1);
    game.drag({100, 600}, kPlayButton, 0.1);
    EXPECT_EQ(game.scene(), "Main_Screen");
}

TEST(Application, ComingBackRestoresTheVolumesFromTheSwitches) {
    HeadlessGame game;
    // Music is off and effects are on, so the 1 and the 0 after resuming show that each volume
    // follows its own switch.
    globals.isBackground_SoundOn = false;
    game.pause();
    EXPECT_EQ(game.audio().effectsVolume(), 0);
    game.resume();
    EXPECT_EQ(game.audio().effectsVolume(), 1);
    EXPECT_EQ(game.audio().musicVolume(), 0);
}

TEST(Application, ComingBackResumesOnlyTheEffectsThatWereSounding) {
    HeadlessGame game;
    // The same sound twice, so that the explicit pause is the one difference between them.
    const EffectId sounding = audio().play("Other button.mp3");
    const EffectId hushed = audio().play("Other button.mp3");
    audio().pause(hushed);
    game.pause();
    // As long as the wait after resuming, which is enough for the sound to end. That it is still
    // playing here shows that it stood still during the pause.
    game.wait(3);
    EXPECT_TRUE(game.audio().isPlaying(sounding));
    game.resume();
    game.wait(3);
    EXPECT_FALSE(game.audio().isPlaying(sounding)) << "it should have played to its end";
    EXPECT_TRUE(game.audio().isPlaying(hushed)) << "it should still be waiting";
}

TEST(Banner, SqueezesTheRunningSceneAndEveryLaterOneExactlyOnce) {
    HeadlessGame game;
    // The spaces, sign and trailing word show that the number is picked out of the text. The
    // reports in this test and the next ones fit (n + 1) / 100: 89 gives 0.9, 79 gives 0.8 and 99
    // gives 1.
    game.banner(" +89 pixels");
    game.wait(0.5);
    EXPECT_EQ(director().runningScene()->box().max.y, 768);
    EXPECT_FLOAT_EQ(sceneHeight(), 0.9f);

    roundFadeTo(SceneId::LevelScreen, 1);
    // Now the transition is the running scene, and it carries the ratio for both scenes inside it.
    // The check after the next wait sees the incoming scene by itself; a ratio applied twice would
    // show as 0.81.
    game.wait(0.2);
    EXPECT_FLOAT_EQ(sceneHeight(), 0.9f);
    game.wait(1);
    EXPECT_EQ(game.scene(), "Level_Screen");
    EXPECT_FLOAT_EQ(sceneHeight(), 0.9f);
    // A scene of 768 keeps 691.2 and leaves 76.8 free. Squeezed about its middle it has half of
    // that, 38.4, below it, whereas the scene that was running at the report was moved up to 768.
    EXPECT_NEAR(director().runningScene()->box().min.y, 38.4, 0.01)
        << "only the scene of the report hangs from the top";

    game.banner("99");
    game.wait(0.5);
    EXPECT_EQ(sceneHeight(), 1);
}

TEST(Banner, AnUnusableReportIsIgnoredAndOneWithNoSceneIsOnlyStored) {
    HeadlessGame game;
    // No text, no number, a height of nothing, a negative one, the largest int, where adding one
    // would overflow, and a number too long for 64 bits.
    for (const char* report : {"", "tall", "-1", "-50", "2147483647", "99999999999999999999"}) {
        game.banner(report);
        game.wait(0.5);
        EXPECT_EQ(sceneHeight(), 1) << report;
        EXPECT_EQ(settings().getFloat("Scale_Ratio"), 1) << report;
    }
    // With no scene to squeeze, the ratio must still reach the settings, where the next scene will
    // find it.
    director().clear();
    game.banner("79");
    EXPECT_FLOAT_EQ(settings().getFloat("Scale_Ratio"), 0.8f);
}

TEST(Banner, ReplacingTheSceneMidSqueezeStopsItAndGivesTheOldSceneItsFullHeight) {
    HeadlessGame game;
    game.banner("79");
    game.wait(0.2);
    Scene* splash = director().runningScene();
    // Makes sure that the squeeze is still under way after 0.2 seconds; otherwise the checks below
    // would prove nothing.
    ASSERT_GT(splash->actionCount(), 0);
    roundFadeTo(SceneId::Title, 0.9f);
    // Well short of the 0.9 seconds of the transition, so the old scene still exists and the
    // pointer to it may be used.
    game.wait(0.1);
    EXPECT_EQ(splash->actionCount(), 0);
    EXPECT_EQ(splash->scale().y, 1);
    EXPECT_FLOAT_EQ(sceneHeight(), 0.8f) << "the transition takes the stored ratio at once";
}

TEST(Banner, ABannerAtTheTopTakesANegativeNumberAndHangsTheSceneFromItsFoot) {
    HeadlessGame game;
    settings().setBool("Ad_Gravity_Bottom", false);
    game.banner("5");
    game.wait(0.5);
    EXPECT_EQ(sceneHeight(), 1) << "a positive number gives no height at all";
    // With the banner at the top the number is negated and nothing is added: -20 gives 20 / 100 =
    // 0.2. The foot of the scene stays at 0, which leaves the room above it.
    game.banner("-20");
    game.wait(0.5);
    EXPECT_FLOAT_EQ(sceneHeight(), 0.2f);
    EXPECT_EQ(director().runningScene()->box().min.y, 0);
    EXPECT_FLOAT_EQ(settings().getFloat("Scale_Ratio"), 0.2f);
}

TEST(Banner, EveryVideoAdReportShowsItsMessageAndStoresTheState) {
    HeadlessGame game;
    host_reports::isAdColonyAdAvailable();
    // Reported twice on purpose: the second must show its message again although the state does
    // not change.
    host_reports::isAdColonyAdAvailable();
    EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
    host_reports::AdColonyVideoShown();
    EXPECT_FALSE(settings().getBool("isAdColonyAdAvailable"));
    std::vector<std::string> messages;
    for (const Event& event : game.events()) {
        if (event.subject == "showMessageBox") messages.push_back(event.detail);
    }
    EXPECT_THAT(messages, ElementsAre("AdColony ad Available", "AdColony ad Available", "AdColony Video Compelte"));
}

TEST(Launch, PutsTheBannerAndCacheSettingsBackAndReadsAChosenLanguage) {
    // Outlives both games. The inner scope ends the first one before the second starts, so what
    // the second sees has come through the stored settings.
    TemporaryFolder data;
    {
        HeadlessGame fresh({.dataFolder = data.path()});
        EXPECT_EQ(settings().getInt("SpineIndex"), 1);
        EXPECT_FALSE(settings().getBool("IsAppOpenFirsTime_Spine"));
        EXPECT_EQ(settings().getInt("SpineResetData"), 1000);

        fresh.banner("89");
        settings().setBool("Ad_Gravity_Bottom", false);
        settings().setBool("IsLocalAppLanguage", true);
        settings().setInt("MyMultiLanguageID", 19);
        // A damaged counter far past the table: the reset still ends, and still reaches the table's last key.
        settings().setInt("SpineResetData", 2147483647);
        // Key 1199 is the last that the reset visits and 1200 the first beyond it, so the two
        // flags mark the edge from both sides: Last is cleared and Beyond is left.
        settings().setText("1199", "Last.atlas");
        settings().setBool("SpineDataFlag_Last.atlas", true);
        settings().setText("1200", "Beyond.atlas");
        settings().setBool("SpineDataFlag_Beyond.atlas", true);
    }
    HeadlessGame game({.dataFolder = data.path()});
    EXPECT_EQ(globals.LanguageID, 19);
    EXPECT_EQ(settings().getFloat("Scale_Ratio"), 1);
    EXPECT_EQ(settings().getFloat("AdScaleRatio"), 1);
    EXPECT_TRUE(settings().getBool("Ad_Gravity_Bottom"));
    EXPECT_EQ(sceneHeight(), 1);
    EXPECT_FALSE(settings().getBool("SpineDataFlag_Last.atlas"));
    EXPECT_TRUE(settings().getBool("SpineDataFlag_Beyond.atlas"));
    EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
    // The chosen language is 19, yet the host is told 13, and exactly once.
    EXPECT_THAT(game.events(),
                Contains(AllOf(Field(&Event::subject, "call_multilang"), Field(&Event::detail, "13"))).Times(1));
}

TEST(SkeletonCache, SharesDataWithinAProcessAndStartsAfreshInTheNext) {
    TemporaryFolder data;
    {
        EmptyStage stage({.dataFolder = data.path()});
        // Compares addresses, not contents: both skeletons must share one object. The next name
        // key of 1001 below confirms that the second request inserted nothing.
        EXPECT_EQ(&addSkeleton(stage.root, "Speaker", {})->data(), &addSkeleton(stage.root, "Speaker", {})->data());
        EXPECT_EQ(settings().getText("1000"), "Speaker.atlas");
        EXPECT_EQ(settings().getInt("SpineResetData"), 1001);

        // What a kill in mid-insertion, and a damaged counter, would leave behind.
        settings().setBool("SpineDataFlag_Cat_Face.atlas", true);
        // No numbered key names this atlas, so the reset cannot clear its flag. In the next
        // process Speaker takes slot 1, and the stale flag and slot then point at Speaker's data;
        // the name check in the cache must turn that into a miss.
        settings().setInt("SpineDataIndexNumber_Cat_Face.atlas", 1);
        settings().setInt("SpineResetData", 2000000000);
    }
    EmptyStage stage({.dataFolder = data.path()});
    EXPECT_FALSE(settings().getBool("SpineDataFlag_Speaker.atlas"));
    EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
    addSkeleton(stage.root, "Speaker", {});
    // The name is set from the JSON file at reading, so it tells whose data came back.
    EXPECT_EQ(addSkeleton(stage.root, "Cat_Face", {})->data().name, "Cat_Face.json");
}

TEST(SkeletonCache, AFailedOrOverflowingLoadGivesAnEmptyCatAndCachesNothing) {
    EmptyStage stage;
    Skeleton* missing = addSkeleton(stage.root, "no such cat", {});
    // Playing an animation on a skeleton without data must do no harm.
    missing->loop("Idle_EB");
    stage.wait(0.5);
    EXPECT_FALSE(settings().getBool("SpineDataFlag_no such cat.atlas"));
    // The failed load has used up no slot.
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);

    // The first slot past the table, whose last is 199. The value holds because the failed load
    // above has already restarted the numbering; as the first load of the process, this one would
    // set it back to 1.
    settings().setInt("SpineIndex", 200);
    Skeleton* overflow = addSkeleton(stage.root, "Speaker", {});
    overflow->loop("Idle");
    stage.wait(0.5);
    EXPECT_FALSE(settings().getBool("SpineDataFlag_Speaker.atlas"));
    // A refused load must not be listed under a name key either.
    EXPECT_EQ(settings().getText("1000"), "");
    EXPECT_THAT(stage.errors(), Contains(HasSubstr("skeleton cache is full")));

    settings().setInt("SpineIndex", 1);
    EXPECT_GT(addSkeleton(stage.root, "Speaker", {})->data().animations.size(), 0u) << "read once there is room";
}

TEST(TextLookup, AlwaysAnswersInEnglish) {
    HeadlessGame game;
    settings().setBool("IsLocalAppLanguage", true);
    // Puts 19 in both the setting and the global, so that the 13 below can only come from the
    // lookup.
    settings().setInt("MyMultiLanguageID", globals.LanguageID = 19);
    EXPECT_EQ(QelMultiLanguageString("Hospital"), "Hospital");
    // A key without a text is returned as it is.
    EXPECT_EQ(QelMultiLanguageString("no such key"), "no such key");
    EXPECT_EQ(globals.LanguageID, 13);
    // An unknown code falls back to 13, the same id that the lookup leaves behind, and "hr" shares
    // it.
    for (const auto& [code, id] : {std::pair{"zh", 54}, {"fr", 19}, {"hr", 13}, {"xx", 13}}) {
        EXPECT_EQ(languageIdOf(code), id) << code;
    }
}

}  // namespace
}  // namespace test

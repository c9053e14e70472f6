/*
 * Checks two things that are laid over a scene: the language popup and the loading screen. The
 * popup tests go through openLanguages, which brings the language button within reach, and then
 * follow the stored language, the popup's global flag and the scene name. The loading screen is
 * added to the scene layer directly and judged by the pictures found there.
 */
#include "Classes/app/TextLookup.h"
#include "Classes/toolkit/LoadingScreen.h"
#include "shell/ShellTest.h"

namespace test {
namespace {

/// No finger can reach a language button where the screens keep it.
void openLanguages(HeadlessGame& game) {
    for (const auto& child : sceneLayer()->children()) {
        // A y above 10000 tells the parked button from the other children; tapOn needs it in view.
        if (child->position().y > 10000) child->setPosition({250, 740});
    }
    tapOn(game, "MS_multy.png");
    ASSERT_TRUE(game.see("PopUp_Box.png"));
}

TEST(LanguagePopup, StoresTheChoiceAndStartsAgainFromTheTitle) {
    const int languageIds[] = {54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13};
    GameIn game(SceneId::LevelScreen);
    // The position in the list is the flag's number: Language_0.png must store 54, Language_1.png
    // 19.
    for (int flag = 0; const int languageId : languageIds) {
        game.open(SceneId::LevelScreen);
        openLanguages(game);
        tapOn(game, numbered("Language_%d.png", flag++));
        game.wait(0.1);
        EXPECT_EQ(storedLanguage(), languageId);
        EXPECT_EQ(game.scene(), "Main_Screen");
    }
}

TEST(LanguagePopup, ShieldsItsScreenUntilClosed) {
    GameIn game(SceneId::Title);
    for (const SceneId scene : {SceneId::Title, SceneId::LevelScreen}) {
        for (const bool byBackKey : {false, true}) {
            game.open(scene);
            game.wait(3.1);
            openLanguages(game);
            game.tap({730, 130});
            game.wait(1.2);
            EXPECT_TRUE(globals.isMultiLanguagePopupOpen);

            byBackKey ? game.back() : tapOn(game, "PopUp_Close.png");
            EXPECT_FALSE(game.see("PopUp_Box.png"));
            EXPECT_FALSE(globals.isMultiLanguagePopupOpen);
            EXPECT_FALSE(game.isChangingScene());
        }
    }
    // On the bare title the back key calls getInstance, so a zero here shows that the popup kept
    // the key to itself.
    EXPECT_EQ(game.timesCalled("getInstance"), 0);
}

TEST(LoadingScreen, CoversASceneAndLeavesNothingBehind) {
    GameIn game(SceneId::LevelScreen);
    AddLoadingScreen(sceneLayer());
    EXPECT_EQ(game.inView("Loading_*").size(), 3u);
    EXPECT_THAT(game.sights().back().name, StartsWith("Loading_"));
    RemoveLoadingScreen(sceneLayer());
    // A second removal, with nothing left to remove, has to be harmless.
    RemoveLoadingScreen(sceneLayer());
    EXPECT_THAT(game.sights("Loading_*"), IsEmpty());
}

}  // namespace
}  // namespace test

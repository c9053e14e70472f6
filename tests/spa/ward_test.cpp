/*
 * Checks the spa level as a whole: what a cat says and when, how the progress bar fills, which
 * ways lead out and what the back key does at each stage. SpaVisit supplies a game whose first cat
 * wants a given tool, and the plain tests build their own games where the seed or the way out
 * matters. Scene names tell whether the level was left, and the log of sounds and scenes gives the
 * times.
 */
#include <map>
#include <set>

#include "Classes/toolkit/Level.h"
#include "spa/SpaTest.h"

namespace test {
namespace {

// The lines in thanks are alternatives: the test is content if at least one of them is heard
// exactly once.
struct Visit {
    Tool tool;
    const char* request;
    std::vector<const char*> thanks;
};

// SpaVisit already brings the fixture base, so only the parameter interface is added.
class EveryTreatment : public SpaVisit, public WithParamInterface<Visit> {};

TEST_P(EveryTreatment, IsAskedForOnceAndThankedForAndCountsAQuarter) {
    GameIn& game = askFor(GetParam().tool);
    // progress() gives -1 when no bar is found, so this waits for a real bar to move.
    game.playUntil([] { return progress() > 0; });
    EXPECT_EQ(progress(), 25);
    EXPECT_THAT(GetParam().thanks, Contains(Truly([&](const char* line) { return game.timesHeard(line) == 1; })));

    game.playUntil([] { return progress() == 100; });
    expectFinishable();
    // The request must be the single one of its kind in the whole visit, about 3 s in. askFor
    // waits 4 s, so it has been spoken before the test gets the game.
    EXPECT_THAT(game.timesOf("sound", GetParam().request), ElementsAre(DoubleNear(3, 0.1)));
    const double praised = game.timesOf("sound", "I AM FEELING SO GOOD AFTER THE SPA.mp3").at(0);
    EXPECT_NEAR(game.timesOf("scene", "Level_Screen").at(0) - praised, 4.8, 0.15);
}

INSTANTIATE_TEST_SUITE_P(
    Spa, EveryTreatment,
    Values(Visit{spa::kSpotCream, "I DONT LIKE PIMPLE ON MY FACE.mp3", {"AW NO MORE PIMPLES .mp3"}},
           Visit{spa::kCucumber, "AA HA EYEMASK.mp3", {"AW I LOVE THE EYE MASK .mp3"}},
           Visit{spa::kAquarium, "TIME TO DO THE PEDICURE .mp3", {"I AM LOVING THIS .mp3"}},
           Visit{spa::kWax, "I NEED SOME WAXING.mp3", {"NO MORE UNWANTED HAIR .mp3"}},
           Visit{spa::kBlower,
                 "AA HA BLOWER.mp3",
                 {"FEELING GOOD AFTER GETTING DRY .mp3", "FEELING GOOD AFTER THE DRYER .mp3"}},
           Visit{spa::kCream,
                 "TIME TO PUT ON THE MASK .mp3",
                 {"IT'S SO REFRESHING AFTER THE SHOWER.mp3", "VERY REFRESHING .mp3"}}));

TEST(Spa, HomeAndArrowsLeadOut) {
    const std::pair<Vec2, SceneId> arrows[] = {{{50, 720}, SceneId::Hospital}, {{980, 634}, SceneId::Trip}};
    for (const auto& [arrow, level] : arrows) {
        // A new game for each arrow, because following one leaves the level.
        GameIn game(SceneId::Spa);
        game.wait(4);
        game.tap(arrow);
        game.wait(2);
        EXPECT_EQ(globals.isSelectedLevel, chainNumberOf(level));
        EXPECT_EQ(game.scene(), level == SceneId::Trip ? "trip" : "Doctore_View");
    }
    GameIn game(SceneId::Spa);
    // Tapped with no wait after the scene opens, so the greeting must not be heard on the way out.
    game.tap(kHomeButton);
    game.wait(2);
    EXPECT_EQ(game.scene(), "Level_Screen");
    EXPECT_EQ(game.timesHeard("TIME TO GET THE SPA TREATMENT.mp3"), 0);
}

TEST_F(SpaVisit, MidDragHomeIsOutOfTheWayButTheBackKeyLeavesAndSilencesTheTool) {
    GameIn& game = askFor(spa::kBlower);
    game.down(kToolOnTray);
    game.move({300, 300});
    // A second finger presses home while the first still holds the blower; the scene must be the
    // same 2 s later.
    game.down(kHomeButton, 1);
    game.wait(2);
    EXPECT_EQ(game.scene(), "SpaView");

    game.back();
    game.wait(1.5);
    EXPECT_EQ(game.scene(), "Level_Screen");
    EXPECT_EQ(game.timesStopped("blower.mp3"), 1);
}

TEST_F(SpaVisit, TheBackKeyUndoesACloseUpBeforeItLeaves) {
    const std::pair<Tool, Vec2> closeUps[] = {
        {spa::kSpotCream, {488, 483}}, {spa::kCucumber, {480, 520}}, {spa::kWax, {452, 30}}};
    for (const auto& [tool, target] : closeUps) {
        GameIn& game = askFor(tool);
        takeToolTo(target);
        game.wait(1);
        ASSERT_TRUE(game.see("SpaView_Close.png"));
        // This is where the arrow to the next level lies. With a close-up open it must not lead
        // out, or the scene check below fails.
        game.tap({980, 634});
        game.back();
        game.wait(3);
        EXPECT_EQ(game.scene(), "SpaView");
        EXPECT_FALSE(game.see("SpaView_Close.png"));
        EXPECT_THAT(game.inView(numbered("SpaView_Tool%d.png", tool)), SizeIs(2)) << "on the tray and in the bubble";

        game.back();
        game.wait(1.5);
        EXPECT_EQ(game.scene(), "Level_Screen");
    }
}

TEST(Spa, EveryCloseUpShowsTheCatInTheChair) {
    const std::map<std::string, std::pair<Vec2, const char*>> closeUps = {
        {"SpaView_Tool1.png", {{488, 483}, "Spaview_char%d_1.png"}},
        {"SpaView_Tool2.png", {{480, 520}, "Spaview_char%d_1.png"}},
        {"SpaView_Tool4.png", {{452, 30}, "Spaview_PopupLegs_%d.png"}}};
    std::set<int> coatsSeen;
    // Stops as soon as four coats have been met. If 99 seeds do not bring them all, the size check
    // at the end fails.
    for (std::uint32_t seed = 1; coatsSeen.size() < 4 && seed < 100; ++seed) {
        GameIn game(SceneId::Spa, seed);
        game.wait(4);
        const auto tool =
            std::ranges::find_if(closeUps, [&](const auto& entry) { return game.see(entry.first).has_value(); });
        // Tools without an entry open no close-up to compare, so such a seed is passed over.
        if (tool == closeUps.end()) continue;
        const Sight cat = game.inView("Cat_Character_*").at(0);
        // Reads the digit right after the prefix: a name beginning with Cat_Character_3 gives 3,
        // which then fills the close-up's pattern.
        const int coat = cat.name.at(std::string("Cat_Character_").size()) - '0';
        game.drag(kToolOnTray, tool->second.first, 0.3);
        game.wait(1);
        EXPECT_TRUE(game.see(numbered(tool->second.second, coat))) << cat.name << " seed " << seed;
        coatsSeen.insert(coat);
    }
    EXPECT_THAT(coatsSeen, SizeIs(4));
}

TEST_F(SpaVisit, EveryTreatmentSurvivesAToddler) {
    for (int tool = 1; tool <= spa::kTreatmentCount; ++tool) {
        // The cast relies on the tools being numbered from 1 without gaps. The number also seeds
        // the toddler, so each tool gets its own play.
        askFor(static_cast<Tool>(tool)).letToddlerPlay(tool, 30);
        expectFinishable();
    }
}

}  // namespace
}  // namespace test

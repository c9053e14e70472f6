/*
 * Plays the game across its levels with the automatic player and checks what only shows over a
 * long run: replays that match, instructions heard to the end, random play, damaged files and a
 * data folder that refuses writes. Levels are entered through autoplay::enterLevel and finished by
 * autoplay::finishLevel or playUntil, all acting through a Hand. The verdict then comes from what
 * the game recorded about itself, such as its events, errors and counts of sounds and host calls.
 */
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/files/Files.h"
#include "engine/files/TemporaryFolder.h"
#include "support/AssetCopy.h"
#include "support/GameTest.h"
#include "tools/autoplay/Soak.h"
#include "tools/harness/Replay.h"

namespace test {
namespace {

std::vector<std::string> storyOf(const HeadlessGame& game) {
    std::vector<std::string> lines;
    // Each line carries the time as well, so two stories are equal only if the same things
    // happened in the same order at the same moments.
    for (const Event& event : game.events())
        lines.push_back(fmt::format("{} {} {}", event.time, event.kind, event.subject));
    return lines;
}

TEST(WholeGame, EveryLevelIsFinishedThroughTheMenusAndItsScriptGivesTheSameRun) {
    // The script and the story are declared outside the block because they must outlive the first
    // game, which is gone before the second one starts.
    std::istringstream script;
    std::vector<std::string> story;
    {
        HeadlessGame game({.seed = 7});
        Hand hand(game);
        for (const autoplay::LevelEntry& level : autoplay::allLevels()) {
            autoplay::enterLevel(hand, level);
            game.draw();
            autoplay::finishLevel(hand);
        }
        EXPECT_THAT(game.errors(), IsEmpty());
        script.str(game.script());
        story = storyOf(game);
    }
    // The seed has to be the same as in the first game, as the script holds the player's actions
    // and not the outcome of chance.
    HeadlessGame again({.seed = 7});
    std::ostringstream report;
    replay(again, script, report);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long lists.
    EXPECT_TRUE(storyOf(again) == story);
}

TEST(WholeGame, APlayerThatListensLetsEachInstructionEnd) {
    // Each of these is stopped when a quick player picks up, drops or lets go of the next thing.
    const std::map<std::string, std::vector<std::string>> instructions{
        {"cleaning",
         {"REMOVE ALL THE DIRTY CLOTHES.mp3", "THROW ALL THE TRASH IN THE DUST BIN .mp3", "remove all the leaves.mp3",
          "TIME TO CUT THE WEEDS .mp3", "AWW NEED TO CLEAN THE FENSE OF THE POOL .mp3"}},
        {"repair", {"9.Now Place the tiles.mp3", "4.connect the wires properly.mp3", "5.LET'S FIX IT.mp3"}},
    };
    for (const auto& [name, lines] : instructions) {
        HeadlessGame game;
        Hand hand(game);
        hand.listen(4);
        autoplay::enterLevel(hand, *autoplay::findLevel(name));
        autoplay::finishLevel(hand);
        for (const std::string& line : lines) {
            // A line that was never played was never stopped either, so the next check means
            // something only together with this one.
            EXPECT_THAT(game.timesHeard(line), Gt(0)) << line;
            EXPECT_EQ(game.timesStopped(line), 0) << line;
        }
    }
}

TEST(WholeGame, SurvivesAToddlerInEveryLevel) {
    HeadlessGame game;
    const autoplay::SoakReport report = autoplay::soak(game, 1, 20 * 60);
    EXPECT_THAT(report.complaints, IsEmpty());
    for (const autoplay::LevelEntry& level : autoplay::allLevels()) {
        // An empty list of complaints proves little about a level that was never reached, so the
        // first scene of each level must appear in the report.
        EXPECT_THAT(report.secondsByScene, Contains(Key(level.firstScene)));
    }
}

// A rig that cannot be read is not drawn, but it keeps its box and its bones: a cat is still served where it stands,
// the puppy's hurts stay where its setup pose has them and are treated there, and the level still ends.
TEST(WholeGame, ALevelWithADamagedRigIsFinishedWithOneLineAboutTheFile) {
    using Run = std::pair<const char*, std::uint32_t>;
    const std::vector<Run> cats = {{"lunch", 1}, {"lunch", 2}, {"lunch", 3}, {"lost-and-found", 1}};
    const std::vector<Run> puppy = {{"puppy", 1}, {"puppy", 2}};
    // These lambdas capture nothing, which lets them convert to the plain function pointers in the
    // table below. A capture would stop that from compiling.
    const auto overwriteMiddle = [](AssetCopy& copy, const std::string& file) { copy.overwriteMiddle(file); };
    const auto cut = [](AssetCopy& copy, const std::string& file) { copy.cutTo(file, 1000); };
    const std::tuple<std::string, void (*)(AssetCopy&, const std::string&), std::vector<Run>> damages[] = {
        {"Cat_Character_2_White.json", overwriteMiddle, cats},
        {"Cat_Character_3_Black.json", cut, cats},
        {"puppy.json", cut, puppy},
        {"puppy.atlas", overwriteMiddle, puppy}};
    for (const auto& [file, damage, runs] : damages) {
        // Each damage gets a fresh copy, so a run never meets two damaged files at once. With four
        // runs for each cat file and two for each puppy file, twelve games are played.
        AssetCopy assets;
        damage(assets, file);
        for (const auto& [level, seed] : runs) {
            SCOPED_TRACE(fmt::format("{} seed {} with {} damaged", level, seed, file));
            HeadlessGame game({.seed = seed, .assetFolder = assets.path()});
            Hand hand(game);
            autoplay::enterLevel(hand, *autoplay::findLevel(level));
            autoplay::finishLevel(hand);
            // The quotation marks tie the match to the whole file name, and ElementsAre allows
            // just one error however often the rig is needed.
            EXPECT_THAT(game.errors(), ElementsAre(HasSubstr('"' + file + '"')));
        }
    }
}

TEST(WholeGame, PlaysOnWithNowhereToWriteAndHandsTheHostNoStalePicture) {
    TemporaryFolder data;
    // Plants old files under the names the game writes to, so a stale picture is there to be
    // handed over by mistake. The settings receive the picture's bytes as well, so the game also
    // starts with settings that are not text.
    for (const char* file : {"Image_Save.png", "Photo_click_0.png", "settings.txt"}) {
        writeFile(data.path() + "/" + file, readFile(builtAssetFolder() + "/Default.png").value());
        // A folder in the temporary file's place fails every write, even for root.
        std::filesystem::create_directories(data.path() + "/" + file + ".new/in the way");
    }
    const NoRoomToWrite nowhere;
    HeadlessGame game({.dataFolder = data.path()});
    Hand hand(game);
    game.open(SceneId::Title);
    game.tap(game.see("Setting_share.png").value().centre());
    for (const char* level : {"hospital", "dress-up"}) {
        autoplay::enterLevel(hand, *autoplay::findLevel(level));
        autoplay::playUntil(hand, [&] {
            // The pattern leaves out the first letter to match both "Camera" and "camera". The
            // cameras are tapped each time playUntil checks its condition, in between the player's
            // own turns.
            for (const Sight& camera : game.inView("*amera*")) hand.tap(camera.centre());
            EXPECT_FALSE(game.see("Image_Save.png") || game.see("Photo_click_0.png"));
            return game.scene() == "Level_Screen";
        });
    }
    // Shows that photos were attempted, without which the two zeros below would say nothing.
    EXPECT_GT(game.timesHeard("camera click.mp3"), 0);
    EXPECT_EQ(game.timesCalled("SaveImageAndroidJNI"), 0);
    EXPECT_EQ(game.timesCalled("SaveImageToGallery"), 0);
}

}  // namespace
}  // namespace test

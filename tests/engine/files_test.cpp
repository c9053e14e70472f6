#include <filesystem>

#include "Classes/toolkit/Staging.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "support/GameTest.h"
#include "tools/harness/TemporaryFolder.h"

namespace test {
namespace {

TEST(Settings, ComeBackInTheNextRunAndADamagedFileGivesTheDefaults) {
    TemporaryFolder folder;
    const Files files("assets", folder.path());
    {
        Settings first(files);
        first.setText("a \"key\"\n", "two\nlines \\");
        first.setFloat("ratio", 0.9f);
    }
    EXPECT_EQ(Settings(files).getText("a \"key\"\n"), "two\nlines \\");
    EXPECT_EQ(Settings(files).getFloat("ratio"), 0.9f);

    const std::string whole = readFile(files.writablePath("settings.txt")).value();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THAT(Settings::parse(whole.substr(0, length)), IsEmpty());
    }
}

TEST(Settings, AWriteThatFailsLeavesTheOldFileWhole) {
    TemporaryFolder folder;
    const Files files("assets", folder.path());
    Settings settings(files);
    settings.setInt("count", 1);
    std::filesystem::create_symlink("/dev/full", files.writablePath("settings.txt.new"));
    settings.setInt("count", 2);
    EXPECT_EQ(settings.getInt("count"), 2);
    EXPECT_EQ(Settings(files).getInt("count"), 1);
}

TEST(BadAssets, EachGivesOneLineThatNamesItAndTheGameGoesOn) {
    namespace fs = std::filesystem;
    const std::pair<std::string, std::function<void(Node*)>> uses[] = {
        {"Indication.png",
         [](Node* root) {
             addSprite(root, "Indication.png", {50, 50});
         }},
        {"pop.plist",
         [](Node* root) {
             addParticles(root, "pop.plist", {50, 50});
         }},
        {"Speaker.json",
         [](Node* root) {
             addSkeleton(root, "Speaker", {50, 50})->loop("Idle");
         }},
        {"Speaker.atlas",
         [](Node* root) {
             addSkeleton(root, "Speaker", {50, 50})->setSlotAlpha("Cone", 0);
         }},
        {"bradybun.ttf",
         [](Node* root) {
             addText(root, "Hello", 30, {50, 50});
         }},
        {"tap button.mp3", [](Node*) { audio().play("tap button.mp3"); }},
        {"MUSIC.mp3", [](Node*) { audio().playMusic("MUSIC.mp3"); }},
    };
    TemporaryFolder assets;
    for (const fs::directory_entry& file : fs::directory_iterator(builtAssetFolder())) {
        fs::create_symlink(file, assets.path() / file.path().filename());
    }

    for (const auto& [file, use] : uses) {
        const std::string path = assets.path() + "/" + file;
        const std::string whole = readFile(path).value();
        for (const bool missing : {true, false}) {
            missing ? fs::remove(path) : writeFile(path, whole.substr(0, 40));
            EmptyStage stage({.assetFolder = assets.path()});
            use(stage.root);
            stage.wait(0.2);
            stage.draw();
            EXPECT_THAT(stage.errors(), ElementsAre(HasSubstr(file))) << (missing ? "missing" : "cut short");
        }
        writeFile(path, whole);
    }
}

TEST(Sound, IdsAreNeverReusedAndStopAllSparesTheMusic) {
    EmptyStage stage;
    audio().playMusic("MUSIC.mp3");
    const EffectId finished = audio().play("tap button.mp3");
    stage.wait(2);
    const EffectId paused = audio().play("tap button.mp3");
    audio().pause(paused);
    audio().playLooped("tap button.mp3");
    audio().stop(finished);
    audio().stop(0);
    stage.wait(2);
    audio().stopAllEffects();
    EXPECT_THAT(stage.timesOf("stop", "tap button.mp3"), ElementsAre(4, 4));
    EXPECT_EQ(stage.audio().music(), "MUSIC.mp3");
}

}  // namespace
}  // namespace test

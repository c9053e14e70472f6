/*
 * Checks settings, saved data, the asset folder and sounds against real files on disk. Most tests
 * spoil something on purpose, by cutting a file short or putting a folder where a file should go,
 * and then check both what the game still gives and which lines it logs. LogLines gathers lines
 * only while it lives, so the place where it is declared decides what is counted. Files often sits
 * in an inner block, because what its end cleans up is part of the test.
 */
#include <filesystem>

#include "Classes/app/TextLookup.h"
#include "Classes/toolkit/Staging.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/render/TextureCache.h"
#include "support/AssetCopy.h"
#include "support/GameTest.h"

namespace test {
namespace {

/// Gathers the log while it lives.
struct LogLines : std::vector<std::string> {
    LogLines() {
        setLogSink([this](Severity, const std::string& line) { push_back(line); });
    }
    ~LogLines() { setLogSink({}); }
};

TEST(Settings, ComeBackInTheNextRunAndADamagedFileGivesTheDefaultsAndOneLine) {
    TemporaryFolder folder;
    Files files(AssetFolder("assets"), folder.path());
    {
        Settings first(files);
        // The quotes, line breaks and closing backslash would break a format that wrote its text
        // unescaped.
        first.setText("a \"key\"\n", "two\nlines \\");
        first.setFloat("ratio", 0.9f);
    }
    // A new Settings is built after the first one has ended, so the value can come only from the
    // file.
    EXPECT_EQ(Settings(files).getText("a \"key\"\n"), "two\nlines \\");
    EXPECT_EQ(Settings(files).getFloat("ratio"), 0.9f);

    const std::string whole = readFile(files.writablePath("settings.txt")).value();
    // Each shorter beginning of the file must give no values at all, not the ones that happen to
    // be complete. Even the loss of the last byte counts as damage.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THAT(Settings::parse(whole.substr(0, length)), IsEmpty());
    }

    // A first run has no file, and a file may hold nothing or no values; only one that is damaged or cannot be read is
    // worth a line. Not even root can read a folder as a file.
    const std::string path = files.writablePath("settings.txt");
    const struct {
        // No value means no file is made, which differs from an empty one. "a folder" is a marker
        // for the loop below, not contents.
        std::optional<std::string> file;
        std::vector<std::string> log;
    } cases[] = {{std::nullopt, {}},
                 {"[settings]\n[end]\n", {}},
                 {"", {}},
                 {whole.substr(0, whole.size() - 1), {path + " is damaged: the game starts from its defaults"}},
                 {"a folder", {path + " cannot be read: the game starts from its defaults"}}};
    for (const auto& [file, lines] : cases) {
        std::filesystem::remove(path);
        if (file == "a folder") {
            std::filesystem::create_directory(path);
        } else if (file) {
            writeFile(path, *file);
        }
        // Declared after the file is prepared and just before Settings reads it, so only the lines
        // of that reading are compared.
        const LogLines log;
        EXPECT_EQ(Settings(files).getFloat("ratio"), 0) << file.value_or("no file");
        EXPECT_EQ(log, lines) << file.value_or("no file");
    }
}

TEST(Settings, WhatTheDataFolderRefusesIsKeptElsewhereUntilTheEndAndOnlyTheFirstRefusalIsLogged) {
    TemporaryFolder folder;
    std::string elsewhere;
    {
        Files files(AssetFolder("assets"), folder.path());
        const std::string inData = files.writablePath("settings.txt");
        Settings settings(files);
        settings.setInt("count", 1);
        const LogLines log;
        // New contents go to a file ending in .new first. On Linux /dev/full opens but refuses
        // every write for lack of room, so this fails in the middle of writing and not on opening.
        std::filesystem::create_symlink("/dev/full", inData + ".new");
        settings.setInt("count", 2);
        // A folder in the temporary file's place fails every write, even for root.
        std::filesystem::create_directories(inData + ".new/in the way");
        settings.setInt("count", 3);
        settings.setInt("count", 4);

        // Three writes have been refused by now, and the file in the data folder still holds the 1
        // from before them.
        EXPECT_EQ(Settings::parse(readFile(inData).value()).at("count"), "1") << "the old file is no longer whole";
        elsewhere = files.writablePath("settings.txt");
        EXPECT_NE(elsewhere, inData);
        EXPECT_EQ(files.nameForHost("settings.txt"), elsewhere);
        // A fresh Settings on the same Files has to read the copy kept elsewhere, or it would find
        // 1 instead of 4.
        EXPECT_EQ(Settings(files).getInt("count"), 4);
        const std::string spare = std::filesystem::path(elsewhere).parent_path();
        EXPECT_THAT(log, ElementsAre(AllOf(StartsWith("Cannot write " + inData), HasSubstr(spare))));
    }
    // The block has ended and Files with it, so the copy must be gone too.
    EXPECT_FALSE(std::filesystem::exists(elsewhere)) << "the temporary folder outlived the game";
}

TEST(Files, WhatTheDataFolderRefusesReachesTheHostByAFullPathThatOutlastsAChangeOfFolderButNotTheGame) {
    const TemporaryFolder folder;
    // A plain file stands where the data folder should be, so nothing can be created beneath it.
    const std::string plainFile = folder.path() + "/data";
    writeFile(plainFile, "");
    const std::string machines = folder.path() + "/machine's";
    std::filesystem::create_directory(machines);
    const std::filesystem::path before = std::filesystem::current_path();
    const char* given = std::getenv("TMPDIR");
    // Copied into a string because setenv may invalidate the pointer from getenv. A variable that
    // was not set is kept apart from an empty one, so that the end can unset it again.
    const std::optional<std::string> tmpdir = given ? std::optional<std::string>(given) : std::nullopt;
    std::filesystem::current_path(folder.path());
    // A TMPDIR given relative to the current folder, and one in which no folder can be made.
    const std::pair<const char*, std::string> cases[] = {{"machine's", " kept in " + machines + "/larkmeadow-"},
                                                         {"data", " kept in memory "}};
    for (const auto& [temporary, keptIn] : cases) {
        SCOPED_TRACE(temporary);
        setenv("TMPDIR", temporary, 1);
        std::string forHost;
        {
            Files files(AssetFolder("assets"), plainFile);
            const LogLines log;
            EXPECT_TRUE(files.writeData("Image_Save.png", "old"));
            // The second write must replace the first, and the two together may log only one line.
            EXPECT_TRUE(files.writeData("Image_Save.png", "new"));
            forHost = files.nameForHost("Image_Save.png");
            EXPECT_EQ(files.writablePath("Image_Save.png"), forHost);
            EXPECT_THAT(log, ElementsAre(HasSubstr(keptIn)));
            // From here a relative path would no longer lead to the file. The folder is changed
            // back afterwards because the next case gives a relative TMPDIR again.
            std::filesystem::current_path("/");
            EXPECT_EQ(readFile(forHost), "new") << forHost;
            std::filesystem::current_path(folder.path());
        }
        EXPECT_EQ(readFile(forHost), std::nullopt) << "the copy outlived the game";
        // The temporary folder itself has to go, not only the file in it.
        EXPECT_TRUE(std::filesystem::is_empty(machines));
    }
    // TMPDIR and the current folder belong to the whole process, so later tests would inherit
    // them. A failed EXPECT does not leave the test, so these lines still run; they also take the
    // process out of the temporary folder before that is deleted.
    tmpdir ? setenv("TMPDIR", tmpdir->c_str(), 1) : unsetenv("TMPDIR");
    std::filesystem::current_path(before);
}

TEST(Files, WithNowhereToWriteEveryWriteFailsAndOneLineSaysSo) {
    TemporaryFolder folder;
    const std::string plainFile = folder.path() + "/data";
    writeFile(plainFile, "");
    // Declared before files, so it is in force when files is built and ends after it.
    const NoRoomToWrite nowhere;
    Files files(AssetFolder("assets"), plainFile);
    const LogLines log;
    for (const char* name : {"settings.txt", "Image_Save.png", "Image_Save.png"}) {
        EXPECT_FALSE(files.writeData(name, "bytes")) << name;
        // With no copy anywhere, the host is given the bare name back.
        EXPECT_EQ(files.nameForHost(name), name);
    }
    EXPECT_THAT(log, ElementsAre(AllOf(StartsWith("Cannot write " + plainFile), HasSubstr("nor anything"))));
}

TEST(AssetFolder, IsTurnedAwayWithoutAListThatCanBeReadOrWithoutMostOfTheFilesOnIt) {
    TemporaryFolder folder;
    const auto put = [&](const std::string& name, const std::string& bytes) {
        writeFile(folder.path() + "/" + name, bytes);
    };
    // Handed to ThrowsMessage uncalled, as the matcher makes the call itself. Each use reads the
    // folder afresh, so a list put in between takes effect.
    const auto check = [&] { return AssetFolder::check(folder.path(), "give another"); };
    EXPECT_THAT(check, ThrowsMessage<UnusableAssetFolder>(EndsWith("(it holds no asset-list.txt): give another.")));
    // Among these are a width without a height, an empty name, a checksum with no number and
    // bounds of three numbers. The last three are bones: one lacks its second scale, one is the
    // first bone yet names index 0, itself, as its parent, and one has -2, where only -1 stands
    // for no parent.
    for (const char* damaged :
         {"a.png\n", "a.png\tbig\n", "a.png\t3\t20\n", "\t3\n", "a.txt\t3\tcrc32\n", "a.txt\t3\tcrc32\t-1\n",
          "a.json\t3\tcrc32\t7\tbounds\t1\t2\t3\n", "a.txt\t3\t7\n", "a.json\t3\tbone\troot\t-1\t0\t0\t0\t1\n",
          "a.json\t3\tbone\troot\t0\t0\t0\t0\t1\t1\n", "a.json\t3\tbone\troot\t-2\t0\t0\t0\t1\t1\n"}) {
        put("asset-list.txt", damaged);
        EXPECT_THAT(check, ThrowsMessage<UnusableAssetFolder>(HasSubstr("asset-list.txt is damaged"))) << damaged;
    }

    // A list may leave out checksums, bounds and bones.
    put("asset-list.txt",
        "# name, bytes, pixels\n\na.png\t3\t20\t10\tcrc32\t891568578\nb.txt\t2\nc.txt\t1\nd.txt\t1\n"
        "e.json\t2\tcrc32\t7\tbounds\t-1.5\t0\t20.25\t40\tbone\troot\t-1\t0\t0\t0\t1\t1\t"
        "bone\tRight paw\t0\t-12.5\t3\t90.25\t2\t0.5\n");
    put("a.png", "abc");
    put("b.txt", "b");
    put("e.json", "{}");
    const AssetFolder half = check();
    EXPECT_EQ(half.listed("a.png")->pixels, Vec2(20, 10));
    EXPECT_EQ(half.listed("a.png")->checksum, 891568578u);
    EXPECT_EQ(half.listed("b.txt")->pixels, Vec2());
    EXPECT_EQ(half.listed("b.txt")->checksum, std::nullopt);
    // The four numbers are the lower and the upper corner, not a corner and a size.
    EXPECT_EQ(half.listed("e.json")->bounds, (Rect{{-1.5f, 0}, {20.25f, 40}}));
    const auto& bones = half.listed("e.json")->bones;
    ASSERT_EQ(bones.size(), 2u);
    EXPECT_EQ(bones[0].parent, std::nullopt);
    EXPECT_EQ(bones[1].name, "Right paw");
    // A parent is the index of a bone earlier in the same list: 0 is the root.
    EXPECT_EQ(bones[1].parent, 0);
    EXPECT_EQ(bones[1].position, Vec2(-12.5f, 3));
    EXPECT_EQ(bones[1].rotation, 90.25f);
    EXPECT_EQ(bones[1].scale, Vec2(2, 0.5f));
    EXPECT_THAT(half.listed("a.png")->bones, IsEmpty());
    EXPECT_EQ(half.listed("f.txt"), nullptr);
    std::vector<std::string> faults;
    for (const AssetFolder::Fault& fault : half.faults()) faults.push_back(fault.line);
    EXPECT_THAT(faults, ElementsAre("\"b.txt\" has 1 bytes, not the 2 that were built",
                                    "\"c.txt\" is missing from the asset folder",
                                    "\"d.txt\" is missing from the asset folder"));
    // Four of the five are now missing, and with only a.png left the folder is refused.
    std::filesystem::remove(folder.path() + "/b.txt");
    std::filesystem::remove(folder.path() + "/e.json");
    EXPECT_THAT(check, ThrowsMessage<UnusableAssetFolder>(HasSubstr("it lacks 4 of the 5 files")));
}

TEST(BadAssets, EachGivesOneLineARunThatNamesItAndTheGameGoesOn) {
    // Pairs a file with something that makes the game read it. The name serves both to damage the
    // file and to recognise it in the log.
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
        {"MultiLanguage.plist", [](Node*) { QelMultiLanguageString("Hospital"); }},
    };
    // The first two are found at start, by the asset list; the others only when the file is read.
    const std::pair<const char*, void (AssetCopy::*)(const std::string&)> damages[] = {
        {"missing", &AssetCopy::remove},
        {"cut short", &AssetCopy::cutShort},
        {"overwritten", &AssetCopy::overwrite},
        {"overwritten in its middle", &AssetCopy::overwriteMiddle}};
    AssetCopy assets;
    for (const auto& [file, use] : uses) {
        for (const auto& [damage, makeIt] : damages) {
            (assets.*makeIt)(file);
            EmptyStage stage({.assetFolder = assets.path()});
            // A later scene asks for it again, and a picture is read again once the cache has let it go.
            for (int visit = 0; visit < 2; ++visit) {
                use(stage.root);
                stage.wait(0.2);
                stage.draw();
                textures().clear();
            }
            // Two visits, and whatever was found at start, must add up to a single line.
            EXPECT_THAT(stage.errors(), ElementsAre(HasSubstr(file))) << damage;
        }
        assets.restore(file);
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
    // This sound ended by itself before the others began. A reused id would stop one of those at 2
    // and show up in the times below, as would a stop(0) that took 0 for a sound.
    audio().stop(finished);
    audio().stop(0);
    stage.wait(2);
    audio().stopAllEffects();
    // The paused and the looped sound are both still there at 4 and stop together.
    EXPECT_THAT(stage.timesOf("stop", "tap button.mp3"), ElementsAre(4, 4));
    EXPECT_EQ(stage.audio().music(), "MUSIC.mp3");
}

}  // namespace
}  // namespace test

/*
 * Drives the title's setting panel: its music and effects switches, the column that the gear opens
 * and closes, and the share button, which saves a picture of the title. Most tests start on
 * LiveTitle and read the outcome from globals, volumes, sounds and counted calls. The share tests
 * also look at the disk, where capturePath and readCapture find and decode the picture;
 * StandardErrorInPipe serves the case in which no file can be written at all. The last test calls
 * the panel's action directly on an empty stage.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Classes/app/demoClass.h"
#include "Classes/shell/SettingPanel.h"
#include "engine/files/TemporaryFolder.h"
#include "shell/ShellTest.h"
#include "support/Pictures.h"

namespace test {
namespace {

std::filesystem::path capturePath(const HeadlessGame& game) {
    return std::filesystem::path(game.dataFolder()) / kCaptureFile;
}

// Reads in binary, since a PNG must not have its line ends translated. If the file is missing,
// fromPng gets an empty string.
Image readCapture(const HeadlessGame& game) {
    std::ifstream file(capturePath(game), std::ios::binary);
    return Image::fromPng(std::string(std::istreambuf_iterator<char>(file), {}));
}

/// Standard error, gathered in a pipe while this lives, for where no file can be written.
class StandardErrorInPipe {
public:
    StandardErrorInPipe() {
        if (pipe(ends_) != 0) throw std::runtime_error("Cannot make a pipe");
        // Whatever stdio still holds belongs to the real standard error and must leave before the
        // descriptor is swapped.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(ends_[1], STDERR_FILENO);
        // Standard error is now the pipe's write end. With this second copy left open, the reading
        // in text() would never meet the end of the pipe and would hang.
        close(ends_[1]);
    }
    ~StandardErrorInPipe() { close(ends_[0]); }
    // A copy would close the same descriptors a second time.
    StandardErrorInPipe(const StandardErrorInPipe&) = delete;
    StandardErrorInPipe& operator=(const StandardErrorInPipe&) = delete;

    /// What was written, once standard error is given back. The pipe holds a few lines, which is all a test needs.
    std::string text() {
        std::fflush(stderr);
        // This replaces the pipe's last write end, which lets the loop below stop at the end of
        // the data.
        dup2(saved_, STDERR_FILENO);
        // The saved descriptor is spent here, so text() can be called once only.
        close(saved_);
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(ends_[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
        return text;
    }

private:
    int ends_[2];
    int saved_;
};

TEST(Settings, SwitchesHoldAcrossScenesAndPause) {
    LiveTitle game;
    tapOn(game, "Setting_sound-on.png");
    EXPECT_EQ(game.audio().musicVolume(), 0);
    EXPECT_EQ(game.audio().effectsVolume(), 1);
    tapOn(game, "Setting_sfx_on.png");

    // A change of scene, a pause and a resume are all moments at which a volume could slip back to
    // 1.
    game.open(SceneId::LevelScreen);
    game.pause();
    game.resume();
    game.open(SceneId::Title);
    game.wait(2);
    EXPECT_EQ(game.audio().musicVolume(), 0);
    EXPECT_EQ(game.audio().effectsVolume(), 0);

    // The panel starts open on the first visit only, so this time the gear must open it before a
    // switch can be tapped.
    tapOn(game, "Setting_setting.png");
    game.wait(1.1);
    tapOn(game, "Setting_sound-off.png");
    EXPECT_EQ(game.audio().musicVolume(), 1);
    EXPECT_TRUE(game.see("Setting_sound-on.png"));
    EXPECT_TRUE(game.see("Setting_sfx_off.png"));
}

TEST(Settings, ColumnAnswersOnlyWhenFullyOpen) {
    LiveTitle game;
    // The panel is open on this first visit: this tap closes it, and the next one starts to open
    // it.
    tapOn(game, "Setting_setting.png");
    game.wait(1.1);
    tapOn(game, "Setting_setting.png");
    game.wait(0.6);
    tapOn(game, "Setting_sfx_on.png");
    EXPECT_TRUE(globals.isEffect_SoundOn) << "while opening";

    tapOn(game, "Setting_setting.png");
    // With the 0.6 seconds above, the tap on share comes 1.05 seconds after the opening began,
    // about the time a full opening is given.
    game.wait(0.45);
    tapOn(game, "Setting_share.png");
    EXPECT_FALSE(globals.isShare) << "closed again before it had opened";
}

TEST(Settings, TheUnseenMenuItemUnderTheGearIsNeverHit) {
    LiveTitle game;
    const Vec2 gearCentre{44, 711};
    for (int tap = 0; tap < 3; ++tap) {
        game.tap(gearCentre);
        game.wait(1.1);
    }
    // Three sounds for three taps show that the gear itself took each one, with the panel open as
    // well as closed.
    EXPECT_EQ(game.timesHeard("Other button.mp3"), 3);
    EXPECT_EQ(game.scene(), "Main_Screen");
}

TEST(Settings, ShareCapturesTheTitleAsSeenWithoutItsButtons) {
    LiveTitle game;
    // The places are noted before the share, because the capture is expected to lack these buttons
    // and is checked at the same points.
    std::vector<Sight> buttons = game.inView("Setting_*");
    buttons.push_back(*game.see("mainscreen_play.png"));
    const Vec2 share = game.see("Setting_share.png")->centre();
    game.down(share);
    game.wait(kFrameSeconds);
    game.up(share);
    // The capture is taken as the next frame reads its input, before anything moves.
    const Image screen = game.screenshot();
    game.wait(kFrameSeconds);
    ASSERT_EQ(game.timesCalled("SaveImageAndroidJNI"), 1);

    const Image capture = readCapture(game);
    ASSERT_EQ(Vec2(capture.width, capture.height), My_ScreenSize);
    EXPECT_TRUE(capture.isOpaque());
    const Colour behindPlayButton = capture.at(680, 620);
    EXPECT_GT(behindPlayButton.blue, behindPlayButton.red + 60) << "water";
    EXPECT_GT(behindPlayButton.blue, behindPlayButton.green) << "water";
    for (const Sight& button : buttons) {
        EXPECT_NE(pixelOf(capture, button.centre()), pixelOf(screen, button.centre())) << button.name;
    }
    int differing = 0;
    for (int y = 0; y < capture.height; ++y) {
        for (int x = 0; x < capture.width; ++x) {
            // Image rows run down from the top while the scene's y runs up, and the half steps aim
            // at the pixel's middle. In a picture 768 high, pixel (0, 0) lies at (0.5, 767.5).
            const Vec2 point{x + 0.5f, capture.height - y - 0.5f};
            // Under a button the two pictures are meant to differ, so those pixels are left out of
            // the count.
            if (std::ranges::any_of(buttons, [point](const Sight& button) { return button.box.contains(point); })) {
                continue;
            }
            const Colour seen = screen.at(x, y), saved = capture.at(x, y);
            const int apart =
                std::abs(seen.red - saved.red) + std::abs(seen.green - saved.green) + std::abs(seen.blue - saved.blue);
            // The three channels are added up: a pixel off by 2 in each makes 6 and passes, one
            // off by 7 in a single channel counts.
            differing += apart > 6;
        }
    }
    EXPECT_EQ(differing, 0) << "pixels of the picture that are not what the screen shows";

    EXPECT_EQ(sceneLayer()->scale(), Vec2(0.8f, 1));
    // A share holds the buttons and the back key for about three seconds. At 2.5 share, play and
    // back must all be ignored; 0.6 later, at 3.1, play answers again.
    game.wait(2.5);
    tapOn(game, "Setting_share.png");
    tapOn(game, "mainscreen_play.png");
    game.back();
    EXPECT_EQ(game.timesCalled("SaveImageAndroidJNI"), 1);
    // Neither count can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(game.timesHeard("particle 2.mp3") + game.timesCalled("getInstance"), 0);
    game.wait(0.6);
    tapOn(game, "mainscreen_play.png");
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 1);
}

TEST(Settings, ShareJustAfterPlayDoesNotLockTheNextTitle) {
    LiveTitle game;
    tapOn(game, "mainscreen_play.png");
    tapOn(game, "Setting_share.png");
    // The flag is global and outlives the title that set it, so the test must first be sure that
    // the share was taken after play.
    ASSERT_TRUE(globals.isShare);
    game.wait(2.2);
    game.back();
    // This covers the change of scene and the title's wait of three seconds before it takes
    // touches.
    game.wait(3.2);
    tapOn(game, "mainscreen_play.png");
    game.wait(2.2);
    // One arrival for each press of play; a title still held by the earlier share would leave only
    // the first.
    EXPECT_EQ(game.timesOf("scene", "Level_Screen").size(), 2u);
}

TEST(Settings, WhereTheDataFolderRefusesTheCaptureTheSheetGetsTheOneWrittenElsewhere) {
    HeadlessGame game;
    // An older capture that the data folder still holds, and may not replace.
    writeFile(capturePath(game), Image(1024, 768).toPng());
    // A folder that is not empty, standing at the capture's name plus ".new", can neither be
    // opened as a file nor removed by a plain remove. It blocks a write through that name and
    // leaves the older capture readable.
    std::filesystem::create_directories(capturePath(game).string() + ".new/in the way");
    game.open(SceneId::Title);
    tapOn(game, "Setting_share.png");

    const std::vector<std::string> shared = textsSentTo(game, "SaveImageAndroidJNI");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_NE(std::filesystem::path(shared[0]).parent_path(), std::filesystem::path(game.dataFolder()));
    const Image capture = Image::fromPng(readFile(shared[0]).value());
    EXPECT_EQ(capture.width, 1024);
    // Both pictures are 1024 wide, so the width cannot tell them apart; the pixel in the middle
    // can, as the older one is blank.
    EXPECT_NE(capture.at(512, 384), Image(1024, 768).at(512, 384)) << "the older capture was handed over";
    EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(Settings, WithNowhereToWriteSharesOpenNoSheetAndPlayGoesOn) {
    const TemporaryFolder folder;
    // The data folder's path names a plain file, so nothing can be created beneath it.
    const std::string plainFile = folder.path() + "/data";
    writeFile(plainFile, "");
    const NoRoomToWrite nowhere;
    // What the machine denies the game is not journalled: it goes to standard error.
    StandardErrorInPipe standardError;
    HeadlessGame game({.dataFolder = plainFile});
    game.open(SceneId::Title);
    for (int press = 0; press < 3; ++press) {
        tapOn(game, "Setting_share.png");
        game.wait(3.2);
    }
    // The pattern must match the whole text and allows one line end, so three failed shares may
    // report the trouble just once. Calling text() also gives standard error back for the rest of
    // the test.
    EXPECT_THAT(standardError.text(), MatchesRegex("Cannot write [^\n]*, nor anything [^\n]*\n"));
    EXPECT_EQ(game.timesHeard("Other button.mp3"), 3);
    EXPECT_EQ(game.timesCalled("SaveImageAndroidJNI"), 0);
    EXPECT_THAT(game.errors(), IsEmpty());

    tapOn(game, "mainscreen_play.png");
    game.wait(2.2);
    EXPECT_EQ(game.scene(), "Level_Screen");
}

TEST(Settings, MenuItemLeavesThePoolDecorationWithItsMusicPutBack) {
    EmptyStage stage;
    globals.isSelectedLevel = 7;
    SettingPanel* panel = stage.root->add(SettingPanel::create());
    // The action is called without a tap, so the test does not depend on where the item stands.
    // The cast is unchecked: tag 1001 has to belong to a MenuItem in the panel's first child.
    panel->ActionOnSettingPanel(static_cast<MenuItem*>(panel->children().front()->childWithTag(1001)));
    stage.wait(1.5);
    EXPECT_EQ(stage.audio().music(), "MUSIC.mp3");
    EXPECT_EQ(stage.scene(), "Level_Screen");
}

}  // namespace
}  // namespace test

#include <cmath>
#include <optional>

#include "Classes/app/demoClass.h"
#include "Classes/toolkit/Toolkit.h"
#include "engine/render/TextureCache.h"
#include "hospital/WardTest.h"
#include "support/Pictures.h"

namespace test {
namespace {

enum Tool { kBrush, kFill, kStickers, kCamera, kReset };

constexpr const char* kPlasterFile = "Photo_click_0.png";
constexpr const char* kSticker = "Paint_Use_sticker*";
constexpr Vec2 kPlaster{690, 394};
constexpr Vec2 kDone{942, 658};
constexpr Colour kRed{255, 0, 0};
constexpr Rect kPanelWindow{{144, 125}, {318, 705}};

/// The painting, reached through the ward.
struct Painting : WardWith {
    Painting() : WardWith(kXRay) {
        playUntil([this] { return scene() == "Paint_View"; });
        wait(0.3);
    }

    void tapOn(const Sight& sight) {
        tap(sight.position);
        wait(1.05);
    }
    void choose(Tool tool) { tapOn(see(numbered("Pain_main_tool_%d.png", tool)).value()); }
    Colour pixel(Vec2 point) { return pixelOf(screenshot(), point); }

    /// Right across the plaster, and beyond it.
    void drawRedLine() {
        tapOn(inView("Paint_brush_image_top.png").at(1));
        drag(kPlaster - Vec2{250, 0}, kPlaster + Vec2{250, 0}, 0.1);
    }

    /// Taps each item that is wholly in the panel's window, page by page.
    void tapThroughPages(const char* pattern, const std::function<void()>& afterEach) {
        for (bool more = true; more;) {
            for (const Sight& item : inView(pattern)) {
                if (item.box.min.y < kPanelWindow.min.y || item.box.max.y > kPanelWindow.max.y) continue;
                tap(item.position);
                afterEach();
            }
            const Sight down = see("poolDesign_arrow_down.png").value();
            more = down.opacity == 255;
            tapOn(down);
        }
    }
};

TEST(Painting, AStrokeReachesTheSavedPlasterAndThePatientsArm) {
    Painting game;
    // Some other scene's photo, still in the cache under the capture's name.
    writeFile(files().writablePath(kCaptureFile), Image(1024, 768).toPng());
    const auto oldPhoto = textures().get(files().writablePath(kCaptureFile));

    const Vec2 beside = kPlaster + Vec2{160, 0};
    const Colour before = game.pixel(beside);
    game.drawRedLine();
    EXPECT_EQ(game.pixel(kPlaster), kRed);
    EXPECT_EQ(game.pixel(beside), before);
    game.tap(kDone);

    const Image saved = savedPicture(kPlasterFile);
    const Image shape = Image::fromPng(readFile(files().assetPath("Paint_pato.png")).value());
    ASSERT_EQ(saved.pixels.size(), shape.pixels.size());
    EXPECT_EQ(saved.at(saved.width / 2, saved.height / 2), kRed);
    int strangers = 0;
    for (size_t i = 0; i < shape.pixels.size(); ++i) {
        const Colour is = saved.pixels[i];
        const Colour was = shape.pixels[i];
        const bool isPainted = std::abs(static_cast<int>(i) / shape.width - shape.height / 2) < 14;
        strangers += was.alpha == 0 ? is.alpha != 0 : was.alpha == 255 && !isPainted && is != was;
    }
    EXPECT_EQ(strangers, 0);

    game.wait(0.1);
    EXPECT_EQ(game.scene(), "Doctore_View");
    EXPECT_EQ(game.pixel({440, 448}), kRed);
    EXPECT_EQ(game.timesHeard("AW THAT'S VERY NICE.mp3"), 1);
}

TEST(Painting, FailedSavesLeaveThePlainPlasterAndTheGalleryAlone) {
    Painting game;
    const NoRoomToWrite nowhere;
    blockFile(game, kCaptureFile);
    blockFile(game, kPlasterFile);
    game.choose(kCamera);
    EXPECT_EQ(game.timesSentToGallery(), 0);

    game.tap(kDone);
    game.wait(0.1);
    EXPECT_TRUE(game.see("Paint_painthand_02.png"));
    EXPECT_EQ(game.timesHeard(kWink), 1);
}

TEST(Painting, WhereTheDataFolderRefusesThemThePhotoStillReachesTheGalleryAndThePlasterTheArm) {
    // In a temporary folder, or in memory where none can be made.
    for (const bool folderCanBeMade : {true, false}) {
        SCOPED_TRACE(folderCanBeMade ? "in a temporary folder" : "in memory");
        Painting game;
        std::optional<NoTemporaryFolder> nowhereOnDisk;
        if (!folderCanBeMade) nowhereOnDisk.emplace();
        blockFile(game, kCaptureFile);
        blockFile(game, kPlasterFile);
        game.drawRedLine();
        game.choose(kCamera);
        const std::vector<std::string> sent = textsSentTo(game, "SaveImageToGallery");
        ASSERT_EQ(sent.size(), 1u);
        const std::string& photo = sent[0];
        EXPECT_TRUE(photo.starts_with('/') && (photo.ends_with(kCaptureFile) || !folderCanBeMade) && readFile(photo))
            << photo;

        game.tap(kDone);
        game.wait(0.1);
        EXPECT_EQ(game.scene(), "Doctore_View");
        EXPECT_EQ(game.pixel({440, 448}), kRed);
    }
}

TEST(Painting, BackKeyAndDoneTogetherFinishOnce) {
    Painting game;
    game.back();
    game.down(kDone);
    game.back();
    game.wait(2);
    EXPECT_EQ(game.scene(), "Doctore_View");
    EXPECT_EQ(game.timesHeard(kWink), 1);
}

TEST(Painting, StaysFinishableAfterAToddler) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        Painting game;
        game.letToddlerPlay(seed, 20);
        EXPECT_NO_THROW(game.finishTreatment()) << "seed " << seed;
    }
}

TEST(Painting, TheCameraTakesThePaintingWithoutTheButtons) {
    Painting game;
    game.drawRedLine();
    game.choose(kCamera);
    EXPECT_EQ(game.timesSentToGallery(), 1);
    const Image photo = savedPicture(kCaptureFile);
    EXPECT_EQ(pixelOf(photo, kPlaster), kRed);
    for (Vec2 button : {kDone, Vec2{56, 418}}) EXPECT_NE(pixelOf(photo, button), game.pixel(button));
}

TEST(Painting, PagingReachesEveryCrayonFillAndSticker) {
    Painting game;
    std::set<std::array<int, 3>> seen;
    const auto noteColour = [&] {
        const Colour colour = game.pixel(kPlaster);
        seen.insert({colour.red, colour.green, colour.blue});
    };
    game.tapThroughPages("Paint_brush_image_top.png", [&] {
        game.drag(kPlaster, kPlaster + Vec2{4, 0}, 0.05);
        noteColour();
    });
    EXPECT_THAT(seen, SizeIs(18));

    seen.clear();
    game.choose(kReset);
    game.choose(kFill);
    game.tapThroughPages("Paint_colors*", noteColour);
    EXPECT_THAT(seen, SizeIs(15)) << "two of the sixteen pots hold the same paint";

    game.choose(kStickers);
    game.tapThroughPages("Paint_Thumsticker*", [] {});
    for (const auto& sticker : numbered("Paint_Use_sticker%d.png", 1, 8)) EXPECT_TRUE(game.see(sticker)) << sticker;
}

TEST(Painting, TheMagicPenChangesColourUntilAToolIsTapped) {
    Painting game;
    const auto strokeHasOneColour = [&] {
        game.drag(kPlaster - Vec2{60, 0}, kPlaster + Vec2{60, 0}, 0.6);
        return game.pixel(kPlaster - Vec2{60, 0}) == game.pixel(kPlaster + Vec2{60, 0});
    };
    EXPECT_FALSE(strokeHasOneColour());
    game.choose(kBrush);
    EXPECT_TRUE(strokeHasOneColour());
}

TEST(Painting, AStrokeBrokenOffByAPauseLeavesNoSoundBehind) {
    Painting game;
    game.hand.press(kPlaster);
    game.hand.rub(kPlaster, 5);
    ASSERT_THAT(game.audio().loops(), ElementsAre("color draw.mp3"));
    game.cancel();
    game.wait(0.3);
    EXPECT_THAT(game.timesOf("stop", "color draw.mp3"), Contains(DoubleNear(game.now() - 0.3, 0.05)));
}

TEST(Painting, ResetWipesEverythingAndNothingDrawsAfterIt) {
    Painting game;
    const Colour plain = game.pixel(kPlaster);
    game.drawRedLine();
    game.choose(kFill);
    game.tapOn(*game.see("Paint_colors2.png"));
    game.choose(kStickers);
    game.tapOn(*game.see("Paint_Thumsticker1.png"));
    game.choose(kReset);
    game.drag(kPlaster - Vec2{20, 0}, kPlaster + Vec2{20, 0}, 0.1);
    EXPECT_EQ(game.pixel(kPlaster), plain);
    EXPECT_FALSE(game.see(kSticker));
}

TEST(Painting, ANewStickerAlwaysLandsOnThePlaster) {
    Painting game;
    const Image plaster = Image::fromPng(readFile(files().assetPath("Paint_pato.png")).value());
    const Rect box = game.see("Paint_pato.png").value().box;
    game.choose(kStickers);
    for (int taps = 0; taps < 60; ++taps) game.tapOn(game.see("Paint_Thumsticker1.png").value());
    ASSERT_THAT(game.inView(kSticker), SizeIs(60));
    for (const Sight& sticker : game.inView(kSticker)) {
        ASSERT_TRUE(box.contains(sticker.position));
        EXPECT_EQ(plaster.at(sticker.position.x - box.min.x, box.max.y - sticker.position.y).alpha, 255)
            << sticker.position;
    }
}

TEST(Painting, AStickerIsDraggedWithinThePlasterAndPinchedWithinLimits) {
    Painting game;
    game.choose(kStickers);
    game.tapOn(*game.see("Paint_Thumsticker1.png"));
    const float width = game.see(kSticker)->box.width();
    game.hand.press(game.see(kSticker)->position);
    game.hand.slideTo(kPlaster);
    game.move({690, 700});
    EXPECT_THAT(game.see(kSticker)->position, IsNear(kPlaster, 0.1));

    game.move(kPlaster);
    game.down(kPlaster + Vec2{100, 0}, 1);
    const auto sizeWithSecondFingerAt = [&](Vec2 offset) {
        game.move(kPlaster + offset, 1);
        game.wait(kFrameSeconds);
        return game.see(kSticker)->box.width() / width;
    };
    EXPECT_NEAR(sizeWithSecondFingerAt({120, 0}), 1.2, 0.01);
    EXPECT_NEAR(sizeWithSecondFingerAt({300, 0}), 1.5, 0.01);
    EXPECT_NEAR(sizeWithSecondFingerAt({20, 0}), 0.6, 0.01);
    EXPECT_NEAR(sizeWithSecondFingerAt(Vec2{20, 20} / std::sqrt(2.0f)), 0.6 * std::sqrt(2), 0.01) << "turned by 45°";
}

}  // namespace
}  // namespace test

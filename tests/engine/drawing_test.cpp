/*
 * Draws small scenes and compares single pixels or whole screenshots with the colours expected.
 * The flags have an upper and a lower colour, so a flip, a clip or a wrong blend shows up as a
 * wrong pixel. Scene positions count up from the bottom while image rows count down from the top,
 * and Drawing::pixel converts between them. Tests of loading write their pictures to the writable
 * folder first and read them back through Sprite; some also call textures().tend themselves, to
 * let the cache work without drawing.
 */
#include <zlib.h>

#include <thread>

#include "Classes/toolkit/MaskNode.h"
#include "engine/files/Files.h"
#include "engine/render/GlTexture.h"
#include "engine/render/PictureTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ScrollView.h"
#include "engine_additions/LabelFitting.h"
#include "support/GameTest.h"

namespace test {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

/// A square of 100, its upper half one colour and its lower half another.
TexturePtr flag(Colour upper, Colour lower) {
    // The colours are captured by copy, so the painting function stays valid after flag has
    // returned, whenever the texture calls it.
    return std::make_shared<PictureTexture>("flag", Vec2{100, 100}, [=](Image& image) {
        image.reset(100, 100);
        for (int i = 0; i < 100 * 100; ++i) image.pixels[i] = i < 50 * 100 ? upper : lower;
    });
}

template <class Kind = Sprite>
std::shared_ptr<Kind> flagAt(Vec2 position, Colour upper = kRed, Colour lower = kBlue) {
    auto sprite = std::make_shared<Kind>(flag(upper, lower));
    sprite->setPosition(position);
    return sprite;
}

/// A picture file whose chunks are whole, so that it is taken when asked for, but whose pixels do not decode.
std::string undecodable(const Image& image) {
    std::string png = image.toPng();
    // In a PNG the four bytes before a chunk's type hold the length of its data, and a checksum
    // follows the data. Finding the type therefore locates all three.
    const std::size_t type = png.find("IDAT");
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        // Without the cast a byte above 127 could be negative as a char, and its sign bits would
        // overwrite the bytes already gathered.
        for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(png[at + i]);
        return value;
    };
    const std::uint32_t length = bigEndian(type - 4);
    for (std::uint32_t i = 0; i < length; ++i) png[type + 4 + i] ^= 0x5a;
    // The checksum covers the type and the data but not the length, hence the start at the type
    // and the extra 4. It has to be worked out after the data is changed, or the chunk would be
    // refused before any decoding.
    std::uint32_t checksum = crc32(0, reinterpret_cast<const Bytef*>(&png[type]), 4 + length);
    // Written from the last byte back, lowest bits first, which leaves the highest byte in front
    // as PNG wants it.
    for (int i = 3; i >= 0; --i, checksum >>= 8) png[type + 4 + length + i] = static_cast<char>(checksum & 0xff);
    return png;
}

struct Drawing : Test {
    // The canvas is 768 high, so height 0 is row 767 and height 75 is row 692.
    Colour pixel(int x, int y) { return stage.screenshot().at(x, 767 - y); }

    EmptyStage stage;
};

TEST_F(Drawing, TintMultipliesAndOpacityDoesNotPassToChildren) {
    Sprite* parent = stage.root->add(flagAt({50, 50}, kWhite, kTransparent));
    parent->setColour({255, 128, 0});
    parent->setOpacity(128);
    parent->add(flagAt({150, 50}))->setFlippedY(true);
    // White tinted to (255, 128, 0) and drawn at 128 of 255 over black gives 128, 64 and 0. The
    // child stays pure blue, which it could not be if it took on either the tint or the opacity.
    EXPECT_EQ(pixel(50, 75), (Colour{128, 64, 0}));
    EXPECT_EQ(pixel(50, 25), kBlack);
    EXPECT_EQ(pixel(150, 75), kBlue);
}

TEST_F(Drawing, AScrollViewClipsUnderASqueezedParentAndABarFillsFromTheBottom) {
    // With the anchor in the corner the squeeze keeps the bottom at 0 and halves every height. The
    // view's 80 then ends at 40, and the bar's 70 percent at 35.
    stage.root->setAnchor({0, 0});
    stage.root->setScaleY(0.5f);
    stage.root->add(ScrollView::create({60, 80}))->container()->add(flagAt({50, 50}));
    ProgressTimer* bar = stage.root->add(flagAt<ProgressTimer>({250, 50}));
    bar->setPercentage(140);
    EXPECT_EQ(bar->percentage(), 100);
    bar->setPercentage(70);

    EXPECT_EQ(pixel(58, 38), kRed);
    EXPECT_EQ(pixel(62, 38), kBlack);
    EXPECT_EQ(pixel(58, 42), kBlack);
    EXPECT_EQ(pixel(250, 10), kBlue);
    EXPECT_EQ(pixel(250, 32), kRed);
    EXPECT_EQ(pixel(250, 38), kBlack);
}

TEST_F(Drawing, ARenderTextureIgnoresAncestorsAndSavesUpright) {
    Layer* moved = stage.root->add(Layer::create());
    moved->setPosition({500, 500});
    Sprite* sprite = moved->add(flagAt({50, 50}));
    RenderTexture canvas({200, 100});
    // The sprite's layer stands at (500, 500), far outside this canvas of 200 by 100. It is
    // painted at all only because its own position alone counts.
    canvas.paint([&](Painter& painter) { painter.draw(sprite); });

    ASSERT_TRUE(canvas.save("picture.png", RenderTexture::Alpha::Keep));
    const Image saved = Image::fromPng(readFile(files().writablePath("picture.png")).value());
    EXPECT_EQ(saved.at(50, 10), kRed);
    EXPECT_EQ(saved.at(50, 90), kBlue);
    EXPECT_EQ(saved.at(150, 50).alpha, 0);
    EXPECT_FALSE(canvas.save("no such folder/picture.png", RenderTexture::Alpha::Drop));
}

TEST_F(Drawing, ACanvasKeptInShapeIsDrawnAndClippedInItsAreaWhileRenderTexturesStayWhole) {
    // The bottom right quarter of the surface, which shows the canvas at half size.
    renderer().setSurface(canvasSize(), {canvasSize() / 2, canvasSize()});
    // Two canvas pixels share one surface pixel: (56, 70) lands on (540, 732). The way back
    // through canvasPoint can thus be exact only to within 2.
    const auto onSurface = [](int x, int y) { return Vec2(512 + x / 2, 384 + (767 - y) / 2); };
    stage.root->add(ScrollView::create({60, 80}))->container()->add(flagAt({50, 50}));
    RenderTexture canvas({200, 100});
    canvas.paint([](Painter& painter) { painter.draw(flagAt({50, 50}).get()); });

    const Image screen = stage.screenshot();
    const auto at = [&screen](Vec2 pixel) { return screen.at(pixel.x, pixel.y); };
    EXPECT_EQ(at(onSurface(56, 70)), kRed);
    EXPECT_EQ(at(onSurface(56, 30)), kBlue);
    EXPECT_EQ(at(onSurface(64, 70)), kBlack) << "clipped";
    EXPECT_EQ(at({300, 200}), kBlack) << "outside the area";
    EXPECT_THAT(renderer().canvasPoint(onSurface(56, 70)), IsNear(Vec2(56, 70), 2));
    // The render texture has its own 200 by 100 pixels. Neither the half size nor the offset of
    // the surface's area may reach it, so the rows are the same as with a full surface.
    const Image picture = canvas.image();
    EXPECT_EQ(picture.at(50, 10), kRed);
    EXPECT_EQ(picture.at(50, 90), kBlue);
    EXPECT_EQ(picture.at(150, 50).alpha, 0);
}

TEST_F(Drawing, AMaskErasesOnlyAlphaAndOverwritingIncludesClearPixels) {
    const auto mask = MaskNode::createMaskForObject(flagAt({50, 50}), flagAt({50, 50}, kWhite, kTransparent));
    // Where the mask's flag is opaque the object is erased, so the upper half shows the white
    // behind it; the clear lower half leaves the object's blue.
    mask->mask();
    stage.root->add(flagAt({50, 50}, kWhite, kWhite));
    stage.root->add(mask);
    EXPECT_EQ(pixel(50, 75), kWhite);
    EXPECT_EQ(pixel(50, 25), kBlue);

    // One and Zero replace what is there instead of blending, so the flag's transparent half wipes
    // the blue away to black.
    stage.root->add(flagAt({50, 50}, kRed, kTransparent))->setBlend({BlendFactor::One, BlendFactor::Zero});
    EXPECT_EQ(pixel(50, 25), kBlack);
}

TEST_F(Drawing, EverythingSurvivesAnEmptiedCacheAndALostContext) {
    std::vector<std::unique_ptr<GlTexture>> letGo;
    for (int i = 0; i < 50; ++i) letGo.push_back(std::make_unique<GlTexture>(16, 16));
    stage.root->add(Sprite::create("Setting_menu.png"))->setPosition({100, 100});
    stage.root->add(Label::create("Splash", "bradybun.ttf", 60))->setPosition({400, 400});
    RenderTexture* canvas = stage.root->add(RenderTexture::create({100, 100}));
    canvas->setPosition({700, 100});
    canvas->paint([](Painter& painter) { painter.draw(flagAt({50, 50}).get()); });
    const Image before = stage.screenshot();

    textures().clear();
    // Textures let go are deleted over the next frames, but not once their context is gone: their numbers may by then
    // belong to others.
    letGo.clear();
    stage.loseContext();
    // A second loss with no drawing in between must not upset what the first one left to be
    // rebuilt.
    stage.loseContext();
    EXPECT_TRUE(stage.screenshot().pixels == before.pixels);
    // Shot again because a deletion carried over from the old context could do its harm only after
    // the first drawing.
    EXPECT_TRUE(stage.screenshot().pixels == before.pixels);
    EXPECT_EQ(pixel(700, 125), kRed);
    // Keeps the comparisons above from passing on pictures that are all blank.
    EXPECT_GT(std::ranges::count(before.pixels, kWhite), 1000);
}

TEST_F(Drawing, ALargeSparsePictureLosesNoPixelToTrimmingOrToBeingLeftUnused) {
    Image dots(1024, 768);
    // The dots stay within columns 7 to 1006 and rows 31 to 730, so there is an empty border to
    // trim. As 223 and 1000 share no factor, the 199 dots fall in 199 different columns.
    for (int i = 1; i < 200; ++i) dots.at(i * 223 % 1000 + 7, i * 97 % 700 + 31) = kWhite;
    ASSERT_TRUE(writeFile(files().writablePath("dots.png"), dots.toPng()));
    stage.root->add(Sprite::create(files().writablePath("dots.png")))->setPosition({512, 384});
    // Done after the file is written: the sprite loads the clear ground, while the screenshot to
    // compare with has an opaque one.
    dots.makeOpaque();
    EXPECT_TRUE(stage.screenshot().pixels == dots.pixels);

    const GlTexture ballast(4000, 4000);
    const std::size_t inUse = GlTexture::bytesInUse();
    // Nothing is drawn in these 600 rounds, so the picture counts as unused. The ballast lives to
    // the end of the test, so the fall in bytes cannot come from it, and the next screenshot has
    // to load the picture again.
    for (int frame = 0; frame < 600; ++frame) textures().tend();
    EXPECT_LT(GlTexture::bytesInUse(), inUse);
    EXPECT_TRUE(stage.screenshot().pixels == dots.pixels);
}

TEST_F(Drawing, TheOpaquePartOfAPictureCoversWhatIsUnderItAndBlendsWhenThePictureIsSeeThrough) {
    constexpr Colour kGreen{0, 255, 0};
    Image ground(1024, 768);
    std::ranges::fill(ground.pixels, kGreen);
    Image halves(512, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 512; ++x) halves.at(x, y) = x < 256 ? kRed : Colour{0, 0, 255, 128};
    }
    ASSERT_TRUE(writeFile(files().writablePath("ground.png"), ground.toPng()));
    ASSERT_TRUE(writeFile(files().writablePath("halves.png"), halves.toPng()));
    stage.root->add(Sprite::create(files().writablePath("ground.png")))->setPosition({512, 384});
    Sprite* sprite = stage.root->add(Sprite::create(files().writablePath("halves.png")));
    sprite->setPosition({512, 384});

    // Channels widen to int before the subtraction, so a value below the expected one gives a
    // small negative number and does not wrap.
    const auto near = [](Colour colour, Colour expected) {
        return std::abs(colour.red - expected.red) <= 2 && std::abs(colour.green - expected.green) <= 2 &&
               std::abs(colour.blue - expected.blue) <= 2;
    };
    const struct {
        std::uint8_t opacity;
        float scale;
        Colour left, right;
    } cases[] = {
        {255, 1, kRed, {0, 127, 128}},
        {255, 1.37f, kRed, {0, 127, 128}},
        {128, 1, {128, 127, 0}, {0, 191, 64}},
    };
    for (const auto& c : cases) {
        sprite->setOpacity(c.opacity);
        sprite->setScale(c.scale);
        const Image shot = stage.screenshot();
        for (int x = 512 - 250; x < 512 + 250; x += 7) {
            const Colour expected = x < 512 ? c.left : c.right;
            // Columns next to the seam may mix both halves when the picture is scaled, so they are
            // skipped.
            if (std::abs(x - 512) > 2) {
                EXPECT_PRED2(near, shot.at(x, 384), expected) << x << " at " << +c.opacity;
            }
        }
    }
}

TEST_F(Drawing, PicturesAskedForAreDecodedAheadWithoutBeingDrawnAndADamagedOneIsLoggedOnce) {
    Image picture(1024, 768);
    for (int i = 0; i < std::ssize(picture.pixels); ++i) {
        picture.pixels[i] = {static_cast<std::uint8_t>(i % 251), static_cast<std::uint8_t>(i % 241), 90, 255};
    }
    ASSERT_TRUE(writeFile(files().writablePath("ahead.png"), picture.toPng()));
    ASSERT_TRUE(writeFile(files().writablePath("damaged.png"), undecodable(picture)));
    stage.root->add(Sprite::create(files().writablePath("ahead.png")))->setPosition({512, 384});
    stage.root->add(Sprite::create(files().writablePath("damaged.png")))->setPosition({512, 384});

    // Measured once both sprites exist, so making them does not count as decoding.
    const std::size_t before = GlTexture::bytesInUse();
    // The sleep gives work off this thread real time to finish. The limit of 1,000 rounds turns a
    // picture that never arrives into a failed check rather than an endless loop.
    for (int frame = 0; frame < 1000 && GlTexture::bytesInUse() == before; ++frame) {
        textures().tend();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Room for exactly one picture: the damaged one must take none. It lies on top of the good
    // one, so the screenshot also shows that it draws nothing.
    EXPECT_EQ(GlTexture::bytesInUse(), before + picture.pixels.size() * sizeof(Colour));
    EXPECT_TRUE(stage.screenshot().pixels == picture.pixels);
    stage.draw();
    EXPECT_THAT(stage.errors(), ElementsAre(HasSubstr("damaged.png")));
}

TEST_F(Drawing, ALabelWrapsAtWordsAndFittingOnlyShrinks) {
    Label label("Pool Repairing", "Arial Rounded MT Bold", 45);
    // A height of 10 is far too low for size 45, yet the size stays: only the width makes the text
    // shrink.
    wrapText(&label, {2000, 10});
    EXPECT_EQ(label.fontSize(), 45);
    wrapText(&label, {100, 100});
    // The lower limit of 90 catches a fit that shrinks further than it needs to.
    EXPECT_THAT(label.textWidth(), AllOf(Gt(90), Le(100)));
    label.setDimensions({70, 70});
    EXPECT_LE(label.textWidth(), 70);

    // An empty text has no width to fit by, and its size must come through unchanged.
    Label empty("", "bradybun.ttf", 45);
    wrapText(&empty, {100, 100});
    EXPECT_EQ(empty.fontSize(), 45);
}

}  // namespace
}  // namespace test

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine_additions/BoneSprite.h"
#include "engine_additions/CachedSkeleton.h"
#include "support/GameTest.h"
#include "support/Pictures.h"

namespace test {
namespace {

const Atlas kAtlas = Atlas::parse("page\tHidden_fire.png\nregion\tsquare\t0\t0\t40\t40\n");

constexpr const char* kArm = R"({
  "bones": [{"name": "arm", "x": 10}, {"name": "paw", "parent": "arm", "x": 100, "scaleX": 2}],
  "slots": [{"name": "mitten", "bone": "paw", "attachment": "on"}, {"name": "ring", "bone": "paw"}],
  "attachments": {"mitten": {"on": {"region": "square"}}},
  "animations": {
    "raise": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 90}]}}},
    "twist": {"bones": {"paw": {"rotate": [{"angle": 30}]}}},
    "reach": {"bones": {"paw": {"translate": [{"curve": "stepped"}, {"time": 0.5, "x": 10, "curve": [1, 0, 1, 0]},
                                              {"time": 1, "x": 110}]}},
              "slots": {"mitten": {"attachment": [{"time": 0.9, "name": null}]},
                        "ring": {"color": [{"color": "ff0000ff"}, {"time": 1, "color": "0000ffff"}]}},
              "drawOrder": [{"time": 0.5, "offsets": [{"slot": "mitten", "offset": 1}]}]}}})";

struct Skeletons : Test {
    Vec2 paw() const { return arm->pose().bones[1].world.origin; }

    EmptyStage stage;
    CachedSkeleton* arm = stage.root->add(
        std::make_shared<CachedSkeleton>(std::make_shared<SkeletonData>(SkeletonData::parse(kArm, kAtlas, 0))));
};

TEST_F(Skeletons, AOneShotHoldsItsLastPoseAndClearingFreezes) {
    arm->setVisible(false);
    EXPECT_EQ(arm->box(), (Rect{{70, -20}, {150, 20}}));
    arm->play("raise");
    stage.wait(3);
    EXPECT_THAT(paw(), IsNear(Vec2(10, 100), 0.01));

    arm->setTimeScale(0.5f);
    arm->loop("raise");
    stage.wait(3);
    arm->clearTracks();
    stage.wait(0.5);
    EXPECT_THAT(paw(), IsNear(Vec2(80.7, 70.7), 0.1));
}

TEST_F(Skeletons, AQueuedAnimationWaitsForTheEndOfThePass) {
    arm->queueLoop("raise");
    stage.wait(1.5);
    arm->queue("reach");
    arm->play("no such motion");
    stage.wait(0.4);
    EXPECT_EQ(arm->currentAnimation()->name, "raise");
    stage.wait(0.2);
    EXPECT_EQ(arm->currentAnimation()->name, "reach");
    EXPECT_THAT(stage.errors(), ElementsAre(HasSubstr("no such motion")));
}

TEST_F(Skeletons, EveryKindOfKeyAppliesAndSlotAlphaLastsUntilAReset) {
    arm->setSlotAlpha("mitten", 0);
    arm->play("reach");
    stage.wait(0.4);
    EXPECT_EQ(paw().x, 110);
    stage.wait(0.35);
    EXPECT_THAT(paw().x, AllOf(Gt(120), Lt(125)));
    EXPECT_THAT(arm->pose().drawOrder, ElementsAre(1, 0));
    EXPECT_EQ(arm->slotColour("ring"), (Colour{64, 0, 191}));
    stage.wait(0.25);
    EXPECT_FALSE(arm->box().hasArea());

    EXPECT_EQ(arm->slotColour("mitten").alpha, 0);
    arm->resetPose();
    EXPECT_EQ(arm->slotColour("mitten").alpha, 255);
}

TEST_F(Skeletons, ABoneSpriteTakesTheWorldPlaceButTheBonesOwnTurn) {
    BoneSprite* ring = BoneSprite::create("fire.png", arm);
    ring->AttachBone("paw", {1, 2}, {0.1f, 0.1f}, 5);
    ring->ExcludedAnimationInList("twist");
    arm->play("raise");
    arm->play("twist", 0);
    stage.wait(1);
    EXPECT_THAT(ring->position(), IsNear(Vec2(11, 102), 0.01));
    EXPECT_THAT(ring->scale(), IsNear(Vec2(2.1, 1.1), 0.001));
    EXPECT_EQ(ring->rotation(), -25);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(BoneSprite::create("no such picture.png", arm), nullptr);
}

TEST_F(Skeletons, ASpriteOnAHiddenSkeletonCatchesUpInTheFrameTheSkeletonShows) {
    BoneSprite* ring = BoneSprite::create("fire.png", arm);
    ring->AttachBone("paw");
    arm->setVisible(false);
    arm->loop("raise");
    arm->run(sequence(delay(0.5f), show()));
    while (!arm->isVisible()) stage.wait(1.0 / 60);
    EXPECT_THAT(ring->position(), IsNear(paw(), 0.001));
    EXPECT_GT(paw().y, 50);
}

// A rig that cannot be read leaves the bones of its setup pose, and what follows one of them shows where it is. What
// is attached to a bone that is not there, on a stand-in or not, has no place: neither it nor its children are drawn,
// and a touch finds nothing.
TEST_F(Skeletons, OnAStandInWhatFollowsABoneStaysAtItsSetupPlaceAndWhatFindsNoBoneIsNowhere) {
    Skeleton* standIn = stage.root->add(std::make_shared<CachedSkeleton>(
        std::make_shared<const SkeletonData>(SkeletonData::standIn("arm.json", {}, arm->data().bones))));
    arm->setPosition({200, 600});
    standIn->setPosition({500, 300});
    const Image blank = stage.screenshot();
    BoneSprite* ring = BoneSprite::create("fire.png", standIn);
    ring->AttachBone("paw", {1, 2});
    std::vector<BoneSprite*> lost;
    for (Skeleton* skeleton : {static_cast<Skeleton*>(arm), standIn}) {
        lost.push_back(BoneSprite::create("fire.png", skeleton));
        lost.back()->AttachBone("tail");
        lost.back()->add(std::make_shared<Sprite>(textures().get("fire.png")));
    }
    standIn->loop("raise");
    stage.wait(0.5);

    EXPECT_THAT(ring->position(), IsNear(Vec2(111, 2), 0.001));
    const Image screen = stage.screenshot();
    EXPECT_NE(pixelOf(screen, {611, 302}), pixelOf(blank, {611, 302}));
    for (const BoneSprite* sprite : lost) {
        const Vec2 place = sprite->parent()->position() + sprite->position();
        for (const Vec2 offset : {Vec2{0, 0}, Vec2{9, 16}}) {
            EXPECT_EQ(pixelOf(screen, place + offset), pixelOf(blank, place + offset)) << place + offset;
        }
        EXPECT_FALSE(sprite->holds(sprite->position()));
    }
    EXPECT_THAT(stage.errors(), ElementsAre(HasSubstr("Can not find Bone")));
}

TEST(SkeletonFiles, AnythingUnknownOrInconsistentIsRefused) {
    for (const char* json : {
             R"({"meshes": []})",
             R"({"bones": [{"name": "a", "parent": "b"}]})",
             R"({"bones": [{"name": "a", "x": "far"}]})",
             R"({"bones": [{"name": "a", "scaleX": true}]})",
             R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "none"}]})",
             R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"shear": []}}}}})",
             R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate": [{"time": 1}, {}]}}}}})",
         }) {
        EXPECT_THROW(SkeletonData::parse(json, kAtlas), BadFile) << json;
    }
}

// Plain files take a quick reading, and a file with an escape in it the general one: each pair must read alike,
// with the general reading's rules for key order, repeated keys and whole numbers.
TEST(SkeletonFiles, APlainFileReadsAsTheGeneralReadingReadsIt) {
    constexpr const char* kTricky =
        R"( {"bones": [{"name": "arm", "x": 1, "x": -0, "y": 2.5e-1, "scaleY": 0}, {"name": "paw", "parent": "arm", "x": -0.0}],
        "slots": [{"name": "mitten", "bone": "paw", "attachment": "on", "color": "00ff00ff"}],
        "attachments": {"mitten": {"on": {"region": "square"}, "off": {"region": "square", "x": 3}}},
        "animations": {"raise": {}, "twist": {"bones": {"paw": {"rotate": [{"angle": 30}]},
                                                        "arm": {"scale": [{"x": 2}]}}}, "reach": {}}} )";
    const auto escaped = [](std::string json, const std::string& name) {
        for (auto at = json.find(name); at != std::string::npos; at = json.find(name, at + 1)) {
            json.replace(at, 1, "\\u00" + fmt::format("{:x}", name[0]));
        }
        return json;
    };
    for (const auto& [plain, name] : {std::pair{kArm, "paw"}, {kTricky, "arm"}}) {
        EXPECT_TRUE(SkeletonData::parse(plain, kAtlas, 2) == SkeletonData::parse(escaped(plain, name), kAtlas, 2))
            << plain;
    }

    const SkeletonData tricky = SkeletonData::parse(kTricky, kAtlas);
    EXPECT_THAT(tricky.animations, ElementsAre(Field(&Animation::name, "raise"), Field(&Animation::name, "reach"),
                                               Field(&Animation::name, "twist")));
    EXPECT_EQ(tricky.animations[2].scales[0].target, 0);
    EXPECT_THAT(tricky.slots[0].attachments,
                ElementsAre(Field(&Attachment::name, "off"), Field(&Attachment::name, "on")));
    EXPECT_EQ(tricky.slots[0].setupAttachment, 1);
    const Placement arm = tricky.bones[0].setup;
    EXPECT_EQ(arm.position, Vec2(0, 0.25f));
    EXPECT_FALSE(std::signbit(arm.position.x));
    EXPECT_TRUE(std::signbit(tricky.bones[1].setup.position.x));
    EXPECT_EQ(arm.scale, Vec2(1, 0));
}

}  // namespace
}  // namespace test

// The skeletons, loaded as the game loads them, against what the scenes ask of them.
#include <functional>

#include "Classes/toolkit/Staging.h"
#include "engine/files/Files.h"
#include "engine_additions/CachedSkeleton.h"
#include "support/GameTest.h"

namespace test {
namespace {

using Names = std::vector<std::string>;

// The brown cat has to stay first, because the test of the patient takes front().
const Names kStandingCats{"Cat_Character_1_Brown", "Cat_Character_2_White", "Cat_Character_3_Black",
                          "Cat_Character_4_Blue"};
// The fourth name has an extra Cat_ that the others lack, so these cannot be built from a number
// and a colour.
const Names kSeatedCats{"Sitting_Character_1_Brown", "Sitting_Character_2_White", "Sitting_Character_3_Black",
                        "Sitting_Cat_Character_4_Blue"};
const Names kDressUpCats{"Dressup_Character_1_Brown", "Dressup_Character_2_White", "Dressup_Character_3_Black",
                         "Dressup_Character_4_Blue"};

// The numbered series cover the regular names. The three inserted by hand follow no series, and
// their spelling must match the rig's letter for letter.
Names garmentSlots() {
    Names slots = numbered("Inner/Inner_1 (%d)", 1, 4);
    slots.insert(slots.end(), {"Inner/05", "Inner/06", "Bottom_Dress/08 Bottoum"});
    for (const char* series : {"Bottom_Dress/Bottom_Dress_1 (%d)", "Top/Top_1 (%d)", "Eye Glass and Bow_Use/%d",
                               "Bag and Glass/Bag_1 (%d)", "Shoe_Use/Shoe_1 (%d)"}) {
        for (const std::string& slot : numbered(series, 1, 8)) slots.push_back(slot);
    }
    return slots;
}

// Every skeleton of an entry must have all the animations, slots and bones listed beside it. A
// skeleton may come up in several entries: the white dress-up cat shares one with the other three
// and has another of its own for the slot "rib".
struct Needs {
    Names skeletons;
    Names animations;
    /// The scenes show and hide these by their colour, so no animation may key it.
    Names slots{};
    // These need only exist. Unlike the slots, they may be keyed by any animation.
    Names bones{};
};

// clang-format off
const std::vector<Needs> kNeeds{
    {.skeletons = kStandingCats,
     .animations = {"Idle", "Idel", "Idle_EB", "idel_EB", "Idle_EB_Eb", "Straight_Hand_Idle_Eb", "Bum_Hand_Idle_Eb",
                    "Left", "Right", "standing_arround", "Speaking", "Speaking_EB", "Straight_Hand_Lipsing_Left_Right",
                    "Happy", "idel_happy", "looking_arround_happy", "left_side_looking_happy",
                    "right_side_looking_happy", "right_side_looking", "Wink", "Clapping", "Eating", "Drinking",
                    "Sad", "Sad_EB", "Sad_Left", "Sad_Right", "Sad_Down"},
     .slots = {"Red_Part_R", "Red_Part_L"},
     .bones = {"Face"}},
    {.skeletons = kSeatedCats,
     .animations = {"Idle", "Idle_EB", "Straight_Hand_Idle", "Left", "Right", "Speaking", "Speaking_EB",
                    "Left_Spaeking_2", "Left_Speaking_3", "Right_Speaking", "Right_Speaking_3", "Up_Speaking",
                    "Happy", "Eating", "Drinking", "Jump_Step_1", "Jump_Step_2"},
     .bones = {"Face", "bone3"}},
    {kDressUpCats, {"Idle", "Idle_EB", "Up", "Down", "Left", "Right", "Wink", "Happy"}, garmentSlots()},
    {{"Dressup_Character_2_White"}, {}, {"rib"}},
    {.skeletons = {"puppy"},
     .animations = {"Sad_Up", "Sad_Idle", "Sad_Left", "Sad_Right", "Happy_Down", "Happy_Idle", "Happy_Up", "Happy_Left",
                    "Happy_Right", "Idle", "Idle_X-Ray"},
     .slots = {"Eyebrow_Normal", "Eyebrow_Sad"},
     .bones = {"Eyebrows", "Face", "bone2", "bone6", "bone13", "bone19", "bone21", "bone28", "bone29"}},
    {{"cat_baby_front_2"}, {"Idle_EB", "Eating"}},
    {{"Cat_Yelow"}, {"Idle_EB", "Clap"}},
    {{"Cat_Face"}, {"Idle_EB"}},
    {{"Speaker"}, {"Idle"}},
    {{"orangeBlue1", "orange_Butterfly"}, {"Fly"}},
    {{"pinkBlueButterfly1png", "pinkBlueButterfly2png"}, {"animation"}},
};
// clang-format on

struct Timing {
    // Each of these has to meet the limits by itself; nothing is averaged over the group.
    Names skeletons;
    std::string animation;
    // In seconds, and both limits are themselves allowed.
    float shortest;
    float longest;
};

const std::vector<Timing> kTimings{
    {kStandingCats, "Clapping", 0.48f, 0.52f},  // one clap's sound
    {kSeatedCats, "Jump_Step_1", 0.5f, 0.84f},  // until the cat leaves the pool's edge
    {{"cat_baby_front_2"}, "Eating", 1, 6},     // the title's cool-down
    {{"Cat_Yelow"}, "Clap", 1, 6},
    {{"puppy"}, "Sad_Idle", 1.9f, 2},  // until the next pose
    {{"puppy"}, "Happy_Up", 1.9f, 2},
    {kDressUpCats, "Idle", 1, 1.25f},  // two idle motions are queued every 2.5 s
    {kDressUpCats, "Idle_EB", 1, 1.25f},
    {kDressUpCats, "Up", 1, 1.25f},
    {kDressUpCats, "Down", 1, 1.25f},
    {kDressUpCats, "Left", 1, 1.25f},
    {kDressUpCats, "Right", 1, 1.25f},
};

// GoogleTest builds a new one for each test, so no figure is left over from the test before.
struct Cast : Test, EmptyStage {
    // Each call adds another figure under `root`, and nothing here takes one away, so a loop over
    // names leaves the earlier figures in place.
    Skeleton* load(const std::string& name) { return addSkeleton(root, name, {}); }

    /// Calls `check` in every frame of one pass.
    void watch(Skeleton* figure, const std::string& animation, const std::function<void()>& check) {
        // The checks do not say which figure or motion they were looking at, so the trace adds
        // both to a failure.
        SCOPED_TRACE(figure->data().name + " " + animation);
        // Clearing the tracks stops the last motion but leaves the bones where it put them.
        // Resetting the pose as well makes each motion start alike, whatever was played before it.
        figure->clearTracks();
        figure->resetPose();
        figure->play(animation);
        // The first failure ends the pass, so that one bad motion does not report every frame.
        // HasFailure() speaks for the whole test, so later passes of the same test are then
        // skipped as well.
        for (float time = 0; time < figure->currentAnimation()->duration && !HasFailure(); time += kFrameSeconds) {
            // Waits before it checks, so the first look is at a frame of the motion and not at the
            // reset pose.
            wait(kFrameSeconds);
            check();
        }
    }

    // findBone gives an index that serves both the data and the pose, which keep their bones in
    // one order. A missing bone fails at value() and never yields a false place.
    static Vec2 placeOf(const Skeleton* figure, const char* bone) {
        return figure->pose().bones[figure->data().findBone(bone).value()].world.origin;
    }
};

TEST_F(Cast, HasEveryNameThatTheScenesUse) {
    for (const Needs& needs : kNeeds) {
        for (const std::string& name : needs.skeletons) {
            SCOPED_TRACE(name);
            const SkeletonData& data = load(name)->data();
            for (const std::string& animation : needs.animations)
                EXPECT_TRUE(data.findAnimation(animation)) << animation;
            for (const std::string& bone : needs.bones) EXPECT_TRUE(data.findBone(bone)) << bone;
            for (const std::string& slot : needs.slots) {
                // Asserted, where animations and bones are only expected, because the next
                // statement reads the index that was found.
                ASSERT_TRUE(data.findSlot(slot)) << slot;
                const auto keysTheSlot = Field(&Timeline<Colour>::target, *data.findSlot(slot));
                // Searches all animations of the rig, not just those that the entry lists, since
                // any of them could undo a colour set by a scene.
                for (const Animation& animation : data.animations) {
                    EXPECT_THAT(animation.colours, Not(Contains(keysTheSlot))) << animation.name << " " << slot;
                }
            }
        }
    }
    // Comes last so that it covers the loading of every figure above.
    EXPECT_THAT(errors(), IsEmpty());
}

// A rig that cannot be read stands in with the box and the bones that the asset build listed for it, at any scale.
TEST_F(Cast, EveryRigsListedBoxAndBonesAreThoseOfItsSetupPose) {
    const auto list = AssetFolder::parseList(readFile(builtAssetFolder() + "/asset-list.txt").value());
    int rigs = 0;
    for (const auto& [name, built] : list) {
        // The list holds other assets too; only the .json entries are taken for rigs, and each of
        // those must have a box.
        if (!name.ends_with(".json")) continue;
        ASSERT_TRUE(built.bounds) << name;
        // Cuts off the four letters "json" and keeps the dot, so puppy.json becomes puppy.atlas.
        const std::string atlas = name.substr(0, name.size() - 4) + "atlas";
        // The list gives sizes at scale 1. The second scale shows that they are carried over: a
        // listed 100 must come out as 60.
        for (const float scale : {1.0f, 0.6f}) {
            // Read from the real files and never animated, so its box and bones are those of the
            // setup pose.
            const Skeleton rig(std::make_shared<const SkeletonData>(
                SkeletonData::parse(readFile(builtAssetFolder() + "/" + name).value(),
                                    Atlas::parse(readFile(builtAssetFolder() + "/" + atlas).value()), scale)));
            EXPECT_THAT(rig.contentBounds().min, IsNear(built.bounds->min * scale, 0.02f)) << name << " " << scale;
            EXPECT_THAT(rig.contentBounds().max, IsNear(built.bounds->max * scale, 0.02f)) << name << " " << scale;

            const Skeleton standIn(std::make_shared<const SkeletonData>(CachedSkeleton::standIn(name, scale)));
            // Guards the loop below, which uses one index for both rigs. Equal names and parents
            // at each index then show that the order agrees too.
            ASSERT_EQ(standIn.data().bones.size(), rig.data().bones.size()) << name;
            for (std::size_t i = 0; i < rig.data().bones.size(); ++i) {
                SCOPED_TRACE(fmt::format("{} at {}: {}", name, scale, rig.data().bones[i].name));
                EXPECT_EQ(standIn.data().bones[i].name, rig.data().bones[i].name);
                EXPECT_EQ(standIn.data().bones[i].parent, rig.data().bones[i].parent);
                const Pose::Bone& listed = standIn.pose().bones[i];
                const Pose::Bone& read = rig.pose().bones[i];
                // Three points settle a flat transform: the origin shows the shift, and the other
                // two show where each axis goes. Being 100 units out magnifies an error, so an
                // axis that is off by 0.001 misses by 0.1, ten times the tolerance.
                for (const Vec2 point : {Vec2{0, 0}, Vec2{100, 0}, Vec2{0, 100}}) {
                    EXPECT_THAT(listed.world(point), IsNear(read.world(point), 0.01f));
                }
                EXPECT_THAT(listed.worldScale, IsNear(read.worldScale, 0.0001f));
                EXPECT_NEAR(listed.local.rotation, read.local.rotation, 0.001f);
            }
        }
        ++rigs;
    }
    // Without this, a list that had lost its rigs would pass with nothing compared.
    EXPECT_GT(rigs, 20);
}

TEST_F(Cast, MotionsLastAsLongAsTheScenesWait) {
    for (const auto& [skeletons, name, shortest, longest] : kTimings) {
        for (const std::string& skeleton : skeletons) {
            const Animation* animation = load(skeleton)->data().findAnimation(name);
            // Asserted because the duration is read through this pointer next.
            ASSERT_TRUE(animation) << skeleton << " " << name;
            EXPECT_THAT(animation->duration, AllOf(Ge(shortest), Le(longest))) << skeleton << " " << name;
        }
    }
}

// At lunch a larger box would cover the tools, or reach a chair from the pool side.
TEST_F(Cast, AStandingCatStaysInItsBoxThroughEveryMotion) {
    for (const std::string& name : kStandingCats) {
        Skeleton* cat = load(name);
        // Goes by the rig's own list, so a motion added to the rig is checked without being named
        // here.
        for (const Animation& animation : cat->data().animations) {
            watch(cat, animation.name, [&] {
                EXPECT_LT(cat->box().width(), 500);
                EXPECT_LT(cat->box().max.y, 850);
                EXPECT_GT(cat->box().min.y, -20);
            });
        }
    }
}

// The arm bones may stray by 4 units and the face by 14, around the same place in all three
// motions.
TEST_F(Cast, APatientKeepsStillUnderPlastersAndCream) {
    Skeleton* cat = load(kStandingCats.front());
    for (const char* animation : {"Idle_EB", "Sad", "Sad_EB"}) {
        watch(cat, animation, [&] {
            EXPECT_THAT(placeOf(cat, "Features"), IsNear(Vec2{15, 605}, 14));
            EXPECT_THAT(placeOf(cat, "Arm_L"), IsNear(Vec2{-48, 466}, 4));
            EXPECT_THAT(placeOf(cat, "Forearm_L"), IsNear(Vec2{-91, 394}, 4));
        });
    }
}

// Its thorns and scratches are found by probes that stand still.
TEST_F(Cast, ThePuppyKeepsItsHurtsInPlaceWhileItIsTreated) {
    // The same nine bones that kNeeds asks of the puppy. A change to one list calls for a look at
    // the other.
    const std::pair<const char*, Vec2> places[] = {
        {"Eyebrows", {8, 480}}, {"Face", {-24, 180}},    {"bone2", {35, 151}},
        {"bone6", {98, 108}},   {"bone13", {-81, 38}},   {"bone19", {142, 358}},
        {"bone21", {119, 290}}, {"bone28", {-165, 399}}, {"bone29", {-184, 370}}};
    Skeleton* puppy = load("puppy");
    for (const char* animation : {"Idle", "Idle_X-Ray"}) {
        watch(puppy, animation, [&] {
            // Within 10 of a fixed place in every frame, so a bone can travel 20 units at most
            // between any two frames.
            for (const auto& [bone, place] : places) EXPECT_THAT(placeOf(puppy, bone), IsNear(place, 10)) << bone;
        });
    }
}

TEST_F(Cast, TheLunchCapStaysOnTheCrownHoweverTheHeadTilts) {
    // Added to the place of "Face" as it stands, without turning with the bone. "Crown" must
    // therefore stay about 100 units along x from "Face" in every frame.
    constexpr Vec2 kCapOffset{100, 0};
    // kNeeds asks for "Face" in both groups but not for "Crown", so a rig without a crown is first
    // noticed here, in placeOf.
    Names cats = kStandingCats;
    cats.insert(cats.end(), kSeatedCats.begin(), kSeatedCats.end());
    // Each seated cat leans its own way to its straw.
    for (const std::string& name : cats) {
        Skeleton* cat = load(name);
        for (const Animation& animation : cat->data().animations) {
            watch(cat, animation.name,
                  [&] { EXPECT_THAT(placeOf(cat, "Face") + kCapOffset, IsNear(placeOf(cat, "Crown"), 10)); });
        }
    }
}

}  // namespace
}  // namespace test

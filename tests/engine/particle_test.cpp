#include "Classes/toolkit/Staging.h"
#include "support/GameTest.h"

namespace test {
namespace {

TEST(Particles, StayWhereTheyWereBornWhenTheEmitterMoves) {
    std::vector<std::vector<Colour>> pictures;
    for (const Vec2 later : {Vec2{500, 400}, Vec2{-3596, 400}}) {
        EmptyStage stage;
        Particles* notes = addParticles(stage.root, "Speaker_Partical.plist", {500, 400});
        stage.wait(2);
        notes->setPosition(later);
        pictures.push_back(stage.screenshot().pixels);
    }
    EXPECT_LT(std::ranges::count(pictures[0], kBlack), 1024 * 768 - 200);
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

TEST(Particles, StopLetsThemPlayOutAndResetStartsAfresh) {
    EmptyStage stage;
    Particles* notes = addParticles(stage.root, "Speaker_Partical.plist", {500, 400});
    addParticles(stage.root, "pop.plist", {500, 400})->removeWhenFinished();
    stage.wait(3);
    notes->stop();
    EXPECT_GT(notes->particleCount(), 0);
    stage.wait(6);
    EXPECT_EQ(notes->particleCount(), 0);
    EXPECT_THAT(stage.root->children(), SizeIs(1));

    notes->reset();
    stage.wait(2);
    EXPECT_GT(notes->particleCount(), 0);
    notes->reset();
    EXPECT_EQ(notes->particleCount(), 0);
}

}  // namespace
}  // namespace test

/*
 * Runs actions on one sprite and checks the node after measured stretches of stage time. The tests
 * hand actions to node->run, let frames pass with stage.wait and then read position, scale,
 * opacity or visibility, or the times at which sounds stopped. The sprite hangs from the stage's
 * root, so the stage has to be declared before it.
 */
#include "Classes/toolkit/CustomActions.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "support/GameTest.h"

namespace test {
namespace {

struct Actions : Test {
    EmptyStage stage;
    Sprite* node = stage.root->add(Sprite::create("fire.png"));
};

TEST_F(Actions, LandExactlyFromFarAwayWhateverTheEase) {
    for (const Easing& easing : {ease::elasticOut(1), ease::elasticInOut(), ease::inOut(2), Easing(ease::backIn),
                                 Easing(ease::backInOut), Easing(ease::bounceInOut)}) {
        // At fifteen million the step between floats is 1. Adding the rounded difference to the
        // start would give 123, not 123.4, so the end must be set outright.
        node->setPosition({15151515, 515151});
        node->run(sequence(delay(0.1f), eased(easing, moveTo(0.3f, {123.4f, 56.7f}))));
        stage.wait(0.4);
        EXPECT_EQ(node->position(), Vec2(123.4f, 56.7f));
        EXPECT_EQ(node->actionCount(), 0);
    }
}

TEST_F(Actions, TheLaterWinsButMoveByAdds) {
    node->run(scaleTo(1, 2));
    node->run(scaleTo(1, 3));
    node->run(moveBy(1, {10, 0}));
    node->run(jumpBy(1, {0, 4}, 50, 1));
    stage.wait(0.5);
    // Halfway, moveBy has given 5 and the jump its peak of 50 plus half of its 4. The second
    // halves then start from (100, 52): 100 + 5, and 52 - 50 + 2.
    EXPECT_THAT(node->position(), IsNear(Vec2(5, 52), 0.01));
    node->setPosition({100, 52});
    stage.wait(0.5);
    EXPECT_EQ(node->scale(), Vec2(3, 3));
    EXPECT_THAT(node->position(), IsNear(Vec2(105, 4), 0.01));
}

TEST_F(Actions, RotateToGoesTheShortWayUnlessAskedForWholeTurns) {
    const struct {
        // It is the start that shifts by whole turns, never the target: 350 to 10 passes 0, and 10
        // to 350 passes 360. A start of 1800 counts as 0.
        float from, to, halfway;
    } turns[] = {{350, 10, 0}, {10, 350, 360}, {0, 1800, 900}, {1800, 1800, 900}, {-2, 2, 0}};
    for (const auto [from, to, halfway] : turns) {
        node->setRotation(from);
        node->run(rotateTo(1, to));
        stage.wait(0.5);
        EXPECT_NEAR(node->rotation(), halfway, 0.01) << from << " to " << to;
        stage.wait(0.5);
    }
}

TEST_F(Actions, FadeInSweepsTheWholeRangeAndFadeToDoesNot) {
    node->run(sequence(fadeIn(1), fadeTo(1, 155), fadeOut(0)));
    stage.wait(0.5);
    EXPECT_EQ(node->opacity(), 127);
    stage.wait(1);
    EXPECT_NEAR(node->opacity(), 205, 1);
    stage.wait(0.5);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(Actions, RepeatsAreCountedAndEvenAnEmptyLoopEndsItsFrame) {
    int passes = 0;
    int spins = 0;
    // At double speed a pass takes 0.25 s, which gives 8 in 2 s; the bare loop spins once a frame,
    // 60 a second.
    node->run(speed(2, repeat(UINT32_MAX, sequence(delay(0.5f), call([&] { ++passes; })))));
    node->run(forever(call([&] { ++spins; })));
    stage.wait(2);
    EXPECT_EQ(passes, 8);
    EXPECT_EQ(spins, 120);
}

TEST_F(Actions, StoppingReachesTheRunningStepAndAShorterStepStopsAtItsOwnEnd) {
    // The second pass starts at 1.0 and its sound is cut at 1.1. A loop that survived would hide
    // the node again at 2.0.
    node->run(speed(1, forever(spawn(SoundAction::create("larkmeadow.mp3", 0.2f), delay(1)), hide())));
    stage.wait(1.1);
    node->setVisible(true);
    node->stopActions();
    stage.wait(2);
    EXPECT_THAT(stage.timesOf("stop", "larkmeadow.mp3"), ElementsAre(DoubleNear(0.2, 1e-3), DoubleNear(1.1, 1e-3)));
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, AStepMayStopItselfAndStartAnother) {
    const auto changeCourse = [this] {
        node->stopActions();
        node->run(moveTo(0.5f, {7, 7}));
    };
    node->run(sequence(call(changeCourse), hide()));
    node->run(scaleTo(0, 5));
    stage.wait(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->scale(), Vec2(1, 1));
    EXPECT_EQ(node->position(), Vec2(7, 7));
}

TEST_F(Actions, FramesStartAtOnceKeepTheLastAndTakeItsSize) {
    node->setOpacity(100);
    node->run(frames({"Indication.png", "Hidden_fire.png"}, 0.5f));
    EXPECT_EQ(node->texture()->name(), "Indication.png");
    stage.wait(2);
    EXPECT_EQ(node->size(), Vec2(40, 40));
    EXPECT_EQ(node->opacity(), 100);
    node->swapTexture("Indication.png");
    EXPECT_EQ(node->size(), Vec2(40, 40));
}

}  // namespace
}  // namespace test

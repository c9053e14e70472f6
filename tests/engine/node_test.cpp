#include "engine/actions/Actions.h"
#include "engine/scene/Transition.h"
#include "support/GameTest.h"

namespace test {
namespace {

Node* addBox(Node* parent, Vec2 position, int z = 0) {
    Node* box = parent->add(std::make_shared<Node>(), z);
    box->setSize({40, 20});
    box->setAnchor({0.5f, 0.5f});
    box->setPosition(position);
    return box;
}

/// A layer that notes when its timers fire.
struct Alarm : Layer {
    void ring(int number) { rung.push_back(number); }
    void ringAgain() {
        ring(0);
        after(0, &Alarm::ringAgain);
    }
    void leave() { removeFromParent(); }
    void silence() { cancelTimers(); }

    std::vector<int> rung;
};

TEST(Node, BoxFollowsScaleAndClockwiseRotationAndIncludesItsEdges) {
    EmptyStage stage;
    Node* box = addBox(stage.root, {100, 100});
    box->setScale({-2, 1});
    EXPECT_EQ(box->box(), (Rect{{60, 90}, {140, 110}}));
    EXPECT_TRUE(box->holds({140, 110}));

    box->setScale(1);
    box->setRotation(90);
    EXPECT_THAT(box->toParent()({40, 10}), IsNear(Vec2(100, 80), 0.01));

    box->setScale(0);
    EXPECT_FALSE(box->holds({100, 100}));
    EXPECT_TRUE(box->meets(addBox(stage.root, {110, 100})));
}

TEST(Node, LayerScalesAboutItsAnchorAndDoesNotMoveWithIt) {
    EmptyStage stage;
    Layer* layer = stage.root->add(Layer::create());
    layer->setAnchor({0.5f, 1});
    EXPECT_EQ(layer->box(), (Rect{{0, 0}, {1024, 768}}));
    layer->setScaleY(0.5f);
    EXPECT_EQ(layer->fromCanvas({10, 384}), Vec2(10, 0));
}

TEST(Node, SettingZGoesLastAmongEqualsAndNegativeZGoesBehindTheParent) {
    EmptyStage stage;
    Node* first = addBox(stage.root, {});
    Node* second = addBox(stage.root, {});
    Node* behind = addBox(stage.root, {}, -1);
    first->setZ(0);
    std::vector<Node*> order;
    stage.root->walk([&](Node& node) { order.push_back(&node); });
    EXPECT_THAT(order, ElementsAre(behind, stage.root, second, first));
}

TEST(Timers, AWaitingTimerKeepsItsTimeUnlessRestarted) {
    EmptyStage stage;
    Alarm* alarm = stage.root->add(std::make_shared<Alarm>());
    for (int number : {1, 2}) alarm->after(1, &Alarm::ring, number);
    alarm->every(0.75f, &Alarm::ring, 3);
    stage.wait(0.5);
    alarm->after(1, &Alarm::ring, 1);
    alarm->restart(0.8f, &Alarm::ring, 2);
    alarm->stopActions();
    stage.wait(0.5);
    EXPECT_THAT(alarm->rung, ElementsAre(3, 1));
    stage.wait(0.5);
    EXPECT_THAT(alarm->rung, ElementsAre(3, 1, 2, 3));
}

TEST(Timers, ACallbackMayRescheduleCancelOrRemoveItsNode) {
    EmptyStage stage;
    const auto again = std::make_shared<Alarm>();
    stage.root->add(again)->after(0, &Alarm::ringAgain);
    std::vector<std::shared_ptr<Alarm>> cutShort;
    for (auto end : {&Alarm::silence, &Alarm::leave}) {
        Alarm* alarm = stage.root->add(cutShort.emplace_back(std::make_shared<Alarm>()));
        alarm->after(0, end);
        alarm->after(0, &Alarm::ring, 1);
    }
    stage.wait(3 * kFrameSeconds);
    EXPECT_THAT(again->rung, SizeIs(3));
    for (const auto& alarm : cutShort) EXPECT_THAT(alarm->rung, IsEmpty());
}

TEST(Director, RefusesASecondChangeWithoutBuildingIt) {
    EmptyStage stage;
    int built = 0;
    const auto build = [&] {
        return ProgressInOutTransition::create(1, std::make_shared<Scene>(std::to_string(++built)));
    };
    EXPECT_FALSE(director().replace([] { return nullptr; }));
    EXPECT_TRUE(director().replace(build));
    EXPECT_FALSE(director().push(build));
    stage.wait(0.5);
    EXPECT_FALSE(director().replace(build));
    EXPECT_EQ(stage.scene(), "Stage");
    stage.wait(0.5);
    EXPECT_EQ(stage.scene(), "1");
    EXPECT_EQ(built, 1);
}

TEST(Director, ACoveredSceneRunsThroughTheTransitionThenWaitsForThePop) {
    EmptyStage stage;
    Node* box = addBox(stage.root, {0, 0});
    box->run(moveTo(10, {100, 0}));
    director().push([] { return ProgressInOutTransition::create(1, std::make_shared<Scene>("Top")); });
    stage.wait(5);
    EXPECT_NEAR(box->position().x, 10, 0.2);

    director().pop();
    stage.wait(1);
    stage.pause();
    stage.wait(5);
    EXPECT_NEAR(box->position().x, 20, 0.2);
    EXPECT_FALSE(director().pop());
}

}  // namespace
}  // namespace test

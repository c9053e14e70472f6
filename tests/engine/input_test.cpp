/*
 * Sends touches and back keys to the stage and checks what a layer hears and which menu items
 * fire. Listener adds one letter for each call it gets, so a whole exchange is compared as a short
 * string, and a letter too many or too few fails. The buttons made by Input count their calls in
 * fired.
 */
#include "Classes/toolkit/MenuPanel.h"
#include "engine/scene/Transition.h"
#include "support/GameTest.h"

namespace test {
namespace {

struct Listener : Layer {
    Listener() {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }

    void onTouches(TouchPhase phase, Touches touches) override {
        lastTouches.assign(touches.begin(), touches.end());
        Layer::onTouches(phase, touches);
    }
    void touchBegan(Vec2) override { heard += 'b'; }
    void touchMoved(Vec2) override { heard += 'm'; }
    void touchEnded(Vec2) override { heard += 'e'; }
    void backKey() override { heard += '<'; }
    using Layer::followFirstFingerOnly;

    std::string heard;
    std::vector<Touch> lastTouches;
};

struct Input : Test {
    MenuItem* addButton(Menu* menu, Vec2 position) {
        return menu->addItem("Setting_menu.png", position, [this](MenuItem*) { ++fired; });
    }

    EmptyStage stage;
    Listener* layer = stage.root->add(std::make_shared<Listener>());
    int fired = 0;
};

TEST_F(Input, TouchOffActsAtOnceAndImpossibleEventsAreDropped) {
    stage.move({1, 1});
    stage.up({1, 1});
    stage.down({1, 1});
    layer->setTouchEnabled(false);
    stage.move({2, 2});
    layer->setTouchEnabled(true);
    stage.up({2, 2});
    stage.down({1, 1});
    stage.cancel();
    // The first move and release come before any finger is down and leave no letter. The move made
    // while touch is off gives no m, and the cancel adds nothing after the last b.
    EXPECT_EQ(layer->heard, "beb");
}

TEST_F(Input, AMoveCarriesEveryFingerInOrder) {
    layer->followFirstFingerOnly();
    stage.down({10, 10}, 5);
    stage.down({20, 20}, 2);
    stage.move({30, 30}, 5);
    // The fingers are ordered by number, not by when they came down: 2 precedes 5. Only finger 5,
    // the first down, gives letters.
    ASSERT_THAT(layer->lastTouches, ElementsAre(Field(&Touch::finger, 2), Field(&Touch::finger, 5)));
    EXPECT_EQ(layer->lastTouches[1].previous, Vec2(10, 10));
    stage.up({20, 20}, 2);
    EXPECT_EQ(layer->heard, "bm");
}

TEST_F(Input, NothingArrivesWhileTheSceneChanges) {
    addButton(layer->add(Menu::create()), {100, 100});
    stage.back();
    stage.down({100, 100});
    director().push([] { return ProgressInOutTransition::create(1, std::make_shared<Scene>("Top")); });
    stage.back();
    stage.up({100, 100});
    stage.tap({500, 500});
    stage.wait(1);
    director().pop();
    stage.wait(0.1);
    // The press began on the button before the change, but its release fell within it and was
    // dropped. The tap that follows shows that the lost press does not block the menu.
    EXPECT_EQ(fired, 0);
    stage.tap({100, 100});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(layer->heard, "<");
}

TEST_F(Input, AMenuSwallowsItsTouchAndFiresOnReleaseOverAnItem) {
    Menu* menu = layer->add(Menu::create());
    MenuItem* button = addButton(menu, {100, 100});
    // Neither a mirrored item nor an invisible one with opacity 0 may stop taking touches.
    button->setScaleX(-1);
    button->setOpacity(0);
    stage.drag({100, 100}, {400, 400}, 0.1);
    EXPECT_EQ(fired, 0);
    stage.tap({130, 100});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(layer->heard, "");

    // At scale 0 no point can be traced back into the menu, so the tap must go on to the layer.
    menu->setScale(0);
    stage.tap({0, 0});
    menu->setScale(1);
    layer->setVisible(false);
    stage.tap({100, 100});
    EXPECT_EQ(fired, 1);
    // The second pair comes from the hidden layer, which still hears touches while its menu no
    // longer fires.
    EXPECT_EQ(layer->heard, "bebe");
}

TEST_F(Input, AMenuPanelSharesItsTouchAndFiresOnlyInsideItsStrip) {
    Menu* panel = layer->add(MenuPanel::create());
    addButton(panel, {100, 100});
    addButton(panel, {100, 725});
    // The limits themselves, 100 and 725, are outside. A button is centred on each, so only the
    // strip decides.
    for (const auto& [height, fires] : {std::pair{100, 0}, {101, 1}, {724, 1}, {725, 0}}) {
        fired = 0;
        stage.tap({100, height});
        EXPECT_EQ(fired, fires) << height;
    }
    EXPECT_EQ(layer->heard, "bebebebe");
}

TEST_F(Input, AColumnIsCentredOnItsMenuWithTheFirstItemOnTop) {
    Menu* menu = layer->add(Menu::create());
    MenuItem* top = addButton(menu, {});
    MenuItem* bottom = addButton(menu, {});
    bottom->setScale(0.5f);
    menu->alignVertically(10);
    // With items 84 high the column measures 84 + 10 + 42 = 136, half of it on either side of the
    // menu's origin.
    EXPECT_EQ(top->box().max.y, 68);
    EXPECT_EQ(bottom->box().min.y, -68);
}

}  // namespace
}  // namespace test

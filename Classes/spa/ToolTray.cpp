/*
 * Moves the tools and their tray between places off the left edge and places within reach, and
 * waves a hand as a hint. serve() shows one tool and brings it in, takeAway() sends it back
 * together with the tray, and withdraw() moves the tray alone.
 */
#include "Classes/spa/ToolTray.h"

namespace game::spa {
namespace {

struct ToolPlaces {
    Vec2 home;
    Vec2 slot;
};

// In the order of Tool, so number - 1 is the index: kWax is 4 and takes the fourth pair.
constexpr ToolPlaces kPlaces[] = {
    {atLeft(-310, 386), atLeft(186, 386)}, {atLeft(-297, 381), atLeft(178, 381)}, {atLeft(-288, 410), atLeft(173, 410)},
    {atLeft(-296, 387), atLeft(167, 423)}, {atLeft(-310, 406), atLeft(185, 406)}, {atLeft(-282, 393), atLeft(169, 410)},
    {atLeft(-583, 510), atLeft(-10, 301)},
};
constexpr Vec2 kTrayOut = atLeft(-200, 361);
constexpr Vec2 kTrayIn = atLeft(120, 361);
constexpr Vec2 kHandRaised{179, 541};
constexpr Vec2 kHandLowered{181, 516};

}  // namespace

ToolTray::ToolTray(Node& layer)
    : ScenePart(layer),
      hint_hand(addHiddenSprite(&layer, "Tovrane Hand.png", kHandRaised)),
      hand_tray(addSprite(&layer, "SpaView_HandTray.png", kTrayOut, kToolZ - 1)) {
    hint_hand->setRotation(250);
    hint_hand->setScale(0.5f);
    // kShower is 7, the highest number, so it doubles as the count of tools.
    for (int i = 0; i < kShower; ++i) {
        tools_[i] = addHiddenSprite(&layer, numbered("SpaView_Tool%d.png", i + 1), kPlaces[i].home, kToolZ);
    }
}

Vec2 ToolTray::tool_home(Tool number) {
    return kPlaces[number - 1].home;
}

Vec2 ToolTray::tool_slot(Tool number) {
    return kPlaces[number - 1].slot;
}

void ToolTray::serve(Tool number) {
    // Just the first six: the shower is left as it is.
    setAllVisible(std::span(tools_).first(kTreatmentCount), false);
    tool(number)->setVisible(true);
    bringIn(number, 0.48f, 0.5f);
    // The pulse changes the scale and the slide changes the position, so both can run at once.
    beckon(tool(number));
    hintAfter(2.2f);
}

void ToolTray::bringIn(Tool number, float toolSeconds, float traySeconds) {
    tool(number)->run(sequence(delay(2.0f), moveTo(toolSeconds, tool_slot(number))));
    hand_tray->run(sequence(delay(2.0f), moveTo(traySeconds, kTrayIn)));
}

void ToolTray::takeAway(Tool number, float seconds) {
    tool(number)->run(moveTo(seconds, tool_home(number)));
    withdraw(seconds);
}

void ToolTray::withdraw(float seconds) {
    // A move still waiting out the 2 s delay of bringIn() would otherwise bring the tray back.
    runInstead(hand_tray, moveTo(seconds, kTrayOut));
}

void ToolTray::displayHandIndi() {
    hint_hand->setVisible(true);
    runInstead(hint_hand, forever(show(), moveTo(0.6f, kHandLowered), moveTo(0.6f, kHandRaised)));
}

void ToolTray::stopHint() {
    // The timer goes first, so that no new wave begins. The loop is stopped before the hand is
    // hidden, because its show() would bring the hand back.
    cancel(&ToolTray::displayHandIndi);
    hint_hand->stopActions();
    hint_hand->setVisible(false);
}

}  // namespace game::spa

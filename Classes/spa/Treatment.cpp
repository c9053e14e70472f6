/*
 * Holds what the treatments have in common: the state of their tool and the ways to offer it
 * again. A tool goes from Offered to Held, then back to Offered if dropped, or to Used when the
 * derived class says so. Its sprite is looked up in the tray by number, while bubble, marker and
 * hints are reached through the view.
 */
#include "Classes/spa/Treatment.h"

#include "Classes/spa/SpaView.h"

namespace game::spa {

Treatment::Treatment(SpaView& spa, Tool number) : ScenePart(spa), spa(spa), number_(number) {}

Sprite* Treatment::tool() const {
    return spa.tray().tool(number_);
}

bool Treatment::pickTool(Vec2 point) {
    if (state_ == ToolState::Used || !tool()->holds(point)) return false;
    spa.tray().stopHint();
    spa.hideThinkingPop();
    TapButtonSound();
    state_ = ToolState::Held;
    return true;
}

void Treatment::carryTool(Vec2 finger) {
    spa.hideUI();
    tool()->setPosition(finger + Vec2{0, 100});
}

void Treatment::dropToolShortOf(Node* marker) {
    if (!tool()->meets(marker)) {
        askAgain();
        beckon(tool());
    }
    // Done on a hit as well as on a miss; only the reminders above depend on the miss.
    marker->setVisible(false);
    dropTool();
}

void Treatment::returnToolTo(Vec2 place, float seconds) {
    tool()->run(moveTo(seconds, place));
}

void Treatment::askAgain() {
    spa.showThinkingPop();
    spa.tray().hintAfter(2.0f);
}

void Treatment::startOver(float toolSeconds, float traySeconds) {
    spa.leaveCloseUp();
    layer()->run(soundAfter(0.5f, "entry effect.mp3", 1.0f));
    spa.showThinkingPop();
    spa.bubble().openAfter(2.0f);
    spa.dropMarker()->setVisible(false);
    spa.tray().bringIn(number_, toolSeconds, traySeconds);
    state_ = ToolState::Offered;
}

}  // namespace game::spa

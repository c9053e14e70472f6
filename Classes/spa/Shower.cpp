/*
 * Fades the cream sprites in two ways. touchMoved() rinses those that the tool meets, and the
 * half-second timer that it starts calls cmpleteShower(), which rinses them all while the last
 * touch lies over the cat. Whichever finds isRinsed() true calls complete(). Letting go calls
 * turnOff() and keeps the opacity reached so far.
 */
#include "Classes/spa/Shower.h"

#include <algorithm>

#include "Classes/spa/SpaView.h"

namespace game::spa {
namespace {

constexpr Vec2 kOutOfSight{20000, 20000};
constexpr float kHoseReach = 430;
constexpr int kRinsingStep = 5;

void rinse(Sprite* cream) {
    // Held at 0, the value that isRinsed() looks for. From 255 it takes 51 calls, or 25.5 s by the
    // timer alone.
    cream->setOpacity(std::max(0, cream->opacity() - kRinsingStep));
}

}  // namespace

// The sprites are borrowed and must outlive the shower. At least one is needed, because the test
// for the end sits inside the loops over them.
Shower::Shower(SpaView& spa, std::span<Sprite* const> cream)
    : Treatment(spa, kShower),
      cream_(cream),
      shower_particle(addParticles(&spa, "spa_shower_view1_particle.plist", kOutOfSight, kToolZ + 1)) {}

void Shower::request() {
    after(2.0f, &Shower::displayShower);
}

void Shower::displayShower() {
    tool()->setVisible(true);
    returnToolTo(ToolTray::tool_slot(kShower), 0.7f);
}

void Shower::touchBegan(Vec2 point) {
    touch_point = point;
    // Waiting for an idle tool keeps it from being picked while it still glides to its slot.
    if (!isBusy(tool()) && pickTool(point)) shower_sound_id.playLooped("shower.mp3");
}

void Shower::touchMoved(Vec2 point) {
    if (!isToolHeld()) return;
    touch_point = point;
    spa.hideUI();
    // Beyond x 430 the hose and the water stay where they are, but the touch is still noted and
    // the rinsing goes on.
    if (point.x <= kHoseReach) {
        shower_particle->setPosition(point + Vec2{120, 100});
        tool()->setPosition(point + Vec2{-150, -170});
    }
    every(0.5f, &Shower::cmpleteShower);
    for (Sprite* cream : cream_) {
        if (!tool()->meets(cream)) continue;
        if (isRinsed()) return complete();
        rinse(cream);
    }
}

void Shower::touchEnded() {
    if (!isToolHeld()) return;
    dropTool();
    turnOff();
    returnToolTo(ToolTray::tool_slot(kShower), 0.7f);
}

void Shower::cmpleteShower() {
    const bool isOverTheCat = touch_point.x > 120 && touch_point.y > 200;
    if (!isOverTheCat) return;
    for (Sprite* cream : cream_) {
        if (isRinsed()) {
            complete();
            return spa.ClapAnim();
        }
        rinse(cream);
    }
}

bool Shower::isRinsed() const {
    return std::ranges::all_of(cream_, [](const Sprite* cream) { return cream->opacity() == 0; });
}

void Shower::complete() {
    useUpTool();
    turnOff();
    shower_particle->stop();
    returnToolTo(ToolTray::tool_home(kShower), 0.7f);
    spa.voice().sayEither(Line::RefreshingShower, Line::VeryRefreshing);
    spa.tool_finish_prtcl();
    spa.showUI();
    spa.finishTreatment(2.5f);
}

void Shower::turnOff() {
    cancel(&Shower::cmpleteShower);
    // The spray is moved far off and not stopped, so the next touchMoved() just has to place it.
    // complete() is what stops it.
    shower_particle->setPosition(kOutOfSight);
    shower_sound_id.stop();
}

}  // namespace game::spa

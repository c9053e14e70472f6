/*
 * Puts up a big umbrella when the panel tool touches its spot, then waits for a tap to open it.
 * Opening meets the request of each cat that wants shade and starts the timer that folds both
 * umbrellas away.
 */
#include "Classes/lunch/Umbrellas.h"

#include <algorithm>

namespace game::lunch {
namespace {

constexpr const char* kMuchBetter = "IT'S MUCH BETTER NOW .mp3";
constexpr const char* kVeryNice = "AWW VERY NICE.mp3";

}  // namespace

Umbrellas::Umbrellas(Terrace& terrace, Party& party)
    : Tool(terrace, party, Request::Umbrella),
      stands_{{{terrace.umbrella_left, square({300, 530}, 80), {kMuchBetter, 1}, {kVeryNice, 3}, 6.0f},
               {terrace.umbrella_right, square({780, 530}, 80), {kVeryNice, 0}, {kMuchBetter, 2}, 7.0f}}} {}

bool Umbrellas::touch(Vec2 point) {
    // The panel tool has first claim on the touch. After that a stand answers only between being
    // put up and being opened.
    if (Tool::touch(point)) return true;
    for (Stand& stand : stands_) {
        if (!stand.waiting || !stand.umbrella->holds(point)) continue;
        open(stand);
        return true;
    }
    return false;
}

void Umbrellas::offer(const Rect& box) {
    for (Stand& stand : stands_) {
        if (box.meets(stand.spot) && !stand.umbrella->isVisible()) putUp(stand);
    }
}

void Umbrellas::putUp(Stand& stand) {
    // Letting go makes Tool::release do nothing, so the buttons hidden by the drag stay hidden
    // until open shows them.
    letGo();
    sprite_->run(goHome(0.6f));
    stand.waiting = true;
    stand.umbrella->setVisible(true);
    stand.umbrella->setScale(0);
    stand.umbrella->run(scaleTo(0.5f, 1));
    // Relies on the order of the requests: the hint is left out once cat 4's request is past
    // Umbrella.
    if (party_.cat(4).cat_request <= Request::Umbrella) {
        terrace_.hint->RoundHint(stand.umbrella->position() + Vec2{0, 280}, 0);
    }
}

void Umbrellas::open(Stand& stand) {
    stand.waiting = false;
    stand.umbrella->run(frames(numbered("lunchback_umbrela%d.png", 1, 3), 0.2f));
    audio().play("Umbrella open tap.mp3");
    addParticles(stand.umbrella, "ToolCompleteParticle.plist", {200, 260}, 50)->removeWhenFinished();
    terrace_.hint->HideRoundHint();
    terrace_.showButtons();
    // One timer serves both stands. Opening the right one 4 s after the left starts a new wait of
    // 7 s for the pair.
    restart(stand.openSeconds, &Umbrellas::Umbreall_False);

    // Looked up before the loop below, because meeting the requests may change them.
    const bool wasWanted =
        std::ranges::any_of(party_.cats(), [](const Guest& cat) { return cat.cat_request == Request::Umbrella; });
    const Remark& said = wasWanted ? stand.ifWanted : stand.ifUnwanted;
    sayByChance(said.line, said.lucky, 5);
    for (Guest& cat : party_.cats()) {
        if (!isWantedBy(cat)) continue;
        cat.hideRequest();
        party_.satisfy(cat);
    }
}

void Umbrellas::Umbreall_False() {
    if (std::ranges::any_of(stands_, &Stand::waiting)) return;
    for (const Stand& stand : stands_) {
        stand.umbrella->setPicture(kFurledUmbrella);
        stand.umbrella->setVisible(false);
        stand.umbrella->run(scaleTo(0.5f, 0));
    }
}

}  // namespace game::lunch

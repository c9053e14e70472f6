/*
 * Leads the player through the floor repair as one state machine: drill the cells, cement them,
 * then lay tiles. A press on the waiting tool picks it up, moves work the cells under toolProbe_,
 * and lifting the finger sets the tool back to waiting with the finished cells kept. Each worked
 * cell schedules a check one second later, and the check that finds the count full dismisses the
 * tool and changes to the next state. In the last state the touches serve pieces_ alone, which
 * takes away the cell pictures as its pieces are laid.
 */
#include "Classes/pool_repair/Tiles_Repairing.h"

#include "Classes/app/GoogleAnalytics.h"

namespace game::pool_repair {
namespace {

// The order gives the cells their numbers, from 1, and TilePieces relies on them: its fourth piece
// uncovers cell 10, at {752, 600}. Reordering these places would make the pieces uncover the wrong
// cells.
constexpr Vec2 kCells[] = {{223, 399}, {223, 300}, {312, 298}, {400, 298}, {486, 298}, {573, 398},
                           {400, 500}, {572, 498}, {314, 600}, {752, 600}, {661, 498}};
constexpr Vec2 kWings{1725, 230};
constexpr Vec2 kSpatulaPlace{710, 265};
// With the finger at this y or beyond, the drill stays where it was. The topmost cells are still
// in reach, because the probe runs 112 above the finger: cell 9 at {314, 600} is met by a finger
// at {424, 488}.
constexpr float kDrillCeiling = 520;
constexpr const char* kCleanSpatula = "poolRepair_spatula_tool_00.png";

}  // namespace

Tiles_Repairing::Tiles_Repairing()
    : RepairLayer({.done = globals.isTilesDone,
                   .closed = globals.isTilesClose,
                   .openingLine = "REPAIR THE SWIMMING POOL.mp3",
                   .panel = "poolRepair_tilesPopupBack.png",
                   .panelPlace = {495, 438},
                   .closeButtonPlace = {826, 714},
                   .closeButtonRecovery = 1}),
      drill_(addSprite(popup(), "poolRepair_drill_tool_1.png", {996, 190}, 2)),
      spatula_(addSprite(popup(), kCleanSpatula, kWings, 2)),
      toolProbe_(addProbe(popup(), kParked)),
      pieces_(*this, [this](int number) { park(cells_[number - 1].picture); }) {
    GoogleAnalytics::sendScreen("Larkmeadow_Tiles_Repairing");
    for (int number = 1; Vec2 centre : kCells) {
        Sprite* picture = addSprite(popup(), numbered("poolRepair_tile_%d.png", number++), centre, 1);
        picture->setScale(1.1f);
        cells_.push_back({picture, addProbe(popup(), centre, 2)});
    }
    Spatula_particle = addParticles(popup(), "spatula_particle.plist", kParked, 1);

    drill_->setAnchor({0.85f, 0.82f});
    EntryEffects::EntryAction(drill_, 2, EnterFromRight);
    drill_->run(beckon());
    spatula_->run(beckon());
    hand()->BlinkHint({844, 210}, 1);
}

void Tiles_Repairing::Random_Appriciation() {
    std::vector<const char*> lines(kPraise.begin(), kPraise.end());
    if (state_ == State::Drilling || state_ == State::Cementing) lines.push_back("DO IT CAREFULLY .mp3");
    playOneOf(lines);
}

void Tiles_Repairing::press(Vec2 point) {
    if (state_ == State::DrillWaiting && drill_->holds(point)) return takeDrill();
    if (state_ == State::SpatulaWaiting && spatula_->holds(point)) return takeSpatula();
    pieces_.press(point);
}

void Tiles_Repairing::touchMoved(Vec2 point) {
    if (state_ == State::Drilling) drill(point);
    if (state_ == State::Cementing) cement(point);
    pieces_.move(point);
}

void Tiles_Repairing::touchEnded(Vec2 /*point*/) {
    if (state_ == State::Drilling) restDrill();
    if (state_ == State::Cementing) restSpatula();
    pieces_.release();
}

void Tiles_Repairing::takeDrill() {
    pickUp(drill_, State::Drilling);
    // Two loops run side by side, one for the shaking and one for the pictures. Both last until
    // stopActions() in restDrill() or Drill_Complete().
    drill_->run(forever(moveBy(0.2f, {-3, 0}), moveBy(0.2f, {3, 0})));
    drill_->run(forever(frames(numbered("poolRepair_drill_tool_%d.png", 1, 2), 0.2f)));
    drillSound_.playLooped("Drill new.mp3");
}

void Tiles_Repairing::drill(Vec2 finger) {
    if (finger.y >= kDrillCeiling) return;
    drill_->setPosition(finger);
    toolProbe_->setPosition(finger + Vec2{-110, 112});
    for (Cell& cell : cells_) {
        if (!work(cell, Surface::Broken, Surface::Drilled)) continue;
        addParticles(this, "Tiles_Broken.plist", cell.zone->position(), 10000)->removeWhenFinished();
        cell.picture->run(spawn(ImageChange::create("poolRepair_tiles_04_demaged.png", 0.3f),
                                SoundAction::create("tiles break with drill.mp3", 0.5f)));
        after(1.0f, &Tiles_Repairing::Drill_Complete);
    }
}

void Tiles_Repairing::restDrill() {
    state_ = State::DrillWaiting;
    drillSound_.stop();
    drill_->stopActions();
    drill_->setPosition({780, 242});
    drill_->run(beckon());
    hideRings();
}

void Tiles_Repairing::Drill_Complete() {
    if (!checkProgress()) return;
    // The finger may still be down. Once dismiss() changes the state, lifting it no longer leads
    // to restDrill(), so the sound and the shaking have to be stopped here.
    drillSound_.stop();
    drill_->stopActions();
    dismiss(drill_, State::SpatulaWaiting);
    spatula_->run(sequence(delay(1.5f), moveTo(0.5f, kSpatulaPlace), SoundAction::create("7.APPLY IT.mp3", 1.15f)));
    hand()->OneWayHintAnimation(2, {706, 279}, {216, 398}, 1000, 2);
}

void Tiles_Repairing::takeSpatula() {
    pickUp(spatula_, State::Cementing);
    spatula_->run(ImageChange::create("poolRepair_spatula_tool_01.png", 0.1f));
}

void Tiles_Repairing::cement(Vec2 finger) {
    spatula_->setPosition(finger + Vec2{-60, 60});
    toolProbe_->setPosition(finger + Vec2{-65, 70});
    Spatula_particle->setPosition(finger + Vec2{-65, 100});
    for (Cell& cell : cells_) {
        if (!work(cell, Surface::Drilled, Surface::Cemented)) continue;
        run(SoundAction::create("cement.mp3", 1));
        cell.picture->run(ImageChange::create("poolRepair_tile_11cement.png", 0.7f));
        bursts()->MyParticle(Burst::Tool, cell.zone->position(), 1.2f);
        after(1.0f, &Tiles_Repairing::Cement_Complete);
    }
}

void Tiles_Repairing::restSpatula() {
    state_ = State::SpatulaWaiting;
    spatula_->setPosition(kSpatulaPlace);
    spatula_->run(beckon());
    spatula_->run(ImageChange::create(kCleanSpatula, 0.1f));
    parkTrail(Spatula_particle);
    hideRings();
}

void Tiles_Repairing::Cement_Complete() {
    if (!checkProgress()) return;
    parkTrail(Spatula_particle);
    dismiss(spatula_, State::Laying);
    pieces_.enter();
}

void Tiles_Repairing::pickUp(Sprite* tool, State state) {
    state_ = state;
    TapButtonSound();
    tool->stopActions();
    hand()->HideHint();
    // The rings guide the player to a first cell. work() hides them at a hit, and a tool picked up
    // again after some progress does not bring them back.
    if (cellsDone_ > 0) return;
    showRing(0, {598, 497});
    showRing(1, {364, 311});
}

bool Tiles_Repairing::work(Cell& cell, Surface from, Surface to) {
    // Without the surface test, a probe resting on a cell would count it again with each move, and
    // the total would run past eleven.
    if (cell.surface != from || !cell.zone->meets(toolProbe_)) return false;
    cell.surface = to;
    ++cellsDone_;
    hideRings();
    return true;
}

bool Tiles_Repairing::checkProgress() {
    // Cells finished one by one earn praise at 1, 3, 5 and so on up to 11. Two finished within the
    // same second are both judged by the later count.
    if (cellsDone_ % 2 == 1) Random_Appriciation();
    return cellsDone_ == std::ssize(cells_);
}

void Tiles_Repairing::dismiss(Sprite* tool, State next) {
    state_ = next;
    // Zeroed for the next tool, and also for checks still pending: if the last two cells are done
    // within one second, the first check dismisses the tool and the second sees 0 and stops.
    cellsDone_ = 0;
    tool->run(sequence(moveTo(0.5f, kWings), scaleTo(0.5f, 0)));
    moreBursts()->ResetParticle(Burst::Tool, {488, 450}, 1);
}

}  // namespace game::pool_repair

/*
 * Dries the cat by fading six wet patches under a moving dryer. Picking the tool up starts a
 * looped sound, each move places the dryer above the finger and lets blow() fade what its light
 * meets, and letting go stops the sound and sends the tool back. The patches' own opacity is the
 * only record of progress, so drying resumes where it stopped.
 */
#include "Classes/spa/Blower.h"

#include <algorithm>

#include "Classes/spa/SpaView.h"

namespace game::spa {
namespace {

constexpr Vec2 kWetPatches[] = {{507, 502}, {448, 476}, {508, 451}, {595, 507}, {467, 251}, {537, 252}};
// Has to divide a patch's starting opacity, because isDry tests for exactly 0: from 255, 51 moves
// of 5 end on 0.
constexpr int kDryingStep = 5;

}  // namespace

Blower::Blower(SpaView& spa)
    : Treatment(spa, kBlower),
      turning_machine(addHiddenSprite(&spa, "Spaview_turmingmachine.png", {}, kToolZ)),
      turning_light(addHiddenSprite(&spa, "Spaview_tuningLight_01.png", {}, kToolZ)) {
    turning_light->run(forever(frames(numbered("Spaview_tuningLight_0%d.png", 1, 4), 0.1f)));
    for (int i = 0; i < 6; ++i) {
        patches_[i] = {
            .wet_patch = addHiddenSprite(&spa, numbered("SpaView_paleArm_0%d.png", i + 1), kWetPatches[i], kOnFurZ),
            .dry_mark = addRubMark(&spa, kBodyMarks[i], 0.4f)};
    }
}

void Blower::request() {
    for (const Patch& patch : patches_) patch.wet_patch->setVisible(true);
    spa.playAside(2.0f, "AA HA BLOWER.mp3", 3.0f);
}

void Blower::touchBegan(Vec2 point) {
    if (pickTool(point)) blower_sound_id.playLooped("blower.mp3");
}

void Blower::touchMoved(Vec2 point) {
    if (!isToolHeld()) return;
    spa.hideUI();
    showInHand(true);
    turning_machine->setPosition(point + Vec2{0, 120});
    turning_light->setPosition(point + Vec2{30, 180});
    blow();
}

void Blower::touchEnded() {
    if (!isToolHeld()) return;
    dropTool();
    askAgain();
    switchOff();
    returnToolTo(ToolTray::tool_slot(kBlower));
}

void Blower::blow() {
    const auto isDry = [](const Patch& patch) { return patch.wet_patch->opacity() == 0; };
    for (const Patch& patch : patches_) {
        showSpinning(patch.dry_mark);
        if (!turning_light->meets(patch.wet_patch)) continue;
        // Looked at before fading, and only while the light is on a patch. The move that dries the
        // last patch returns below, so complete() comes with a later move that meets one of them.
        if (std::ranges::all_of(patches_, isDry)) return complete();
        if (isDry(patch)) continue;
        patch.wet_patch->setOpacity(patch.wet_patch->opacity() - kDryingStep);
        // Scale retires the mark, because the loop calls showSpinning() on it again and
        // switchOff() changes only visibility.
        if (isDry(patch)) return patch.dry_mark->setScale(0);
    }
}

void Blower::complete() {
    useUpTool();
    switchOff();
    spa.voice().sayEither(Line::GoodToBeDry, Line::GoodAfterTheDryer);
    spa.showUI();
    spa.tool_finish_prtcl();
    spa.tray().takeAway(kBlower, 0.7f);
    spa.ClapAnim();
    spa.finishTreatment(2.5f);
}

void Blower::switchOff() {
    blower_sound_id.stop();
    showInHand(false);
    for (const Patch& patch : patches_) patch.dry_mark->setVisible(false);
}

void Blower::showInHand(bool inHand) {
    tool()->setVisible(!inHand);
    turning_machine->setVisible(inHand);
    turning_light->setVisible(inHand);
}

}  // namespace game::spa

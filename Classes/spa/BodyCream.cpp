/*
 * Builds up cream on six zones by raising the opacity of clear sprites, then hands the same cat to
 * the shower. While the tool is held, moves go to rub(); other touches are passed on to shower_.
 * complete() puts the cotton away and starts the shower instead of finishing the treatment.
 */
#include "Classes/spa/BodyCream.h"

#include <algorithm>

#include "Classes/spa/SpaView.h"

namespace game::spa {
namespace {

struct Zone {
    Vec2 place;
    // Index into cream_mark, whose order differs from that of the cream sprites: covering zone 1
    // at {486, 481} retires mark 2.
    int mark;
};

constexpr Zone kZones[] = {{{510, 600}, 0}, {{486, 481}, 2}, {{570, 497}, 3},
                           {{432, 482}, 1}, {{456, 262}, 4}, {{534, 253}, 5}};
constexpr int kCreamStep = 10;

bool isCovered(const Sprite* cream) {
    // From 0, 25 steps of 10 reach 250; one more would make 260, beyond the full opacity of 255.
    return cream->opacity() >= 250;
}

}  // namespace

BodyCream::BodyCream(SpaView& spa)
    : Treatment(spa, kCream),
      cream_jar(addHiddenSprite(&spa, "Spaviewcream_01.png", atLeft(163, 401), kToolZ)),
      cream_cotton(addHiddenSprite(&spa, "spaView_creamCotton.png", {220, 388}, kToolZ)),
      shower_(spa, body_cream) {
    for (int i = 0; i < 6; ++i) {
        body_cream[i] =
            addClearSprite(&spa, numbered("SpaView_bodyCream_0%d.png", i + 1), kZones[i].place, kOnFurZ + 1);
        cream_mark[i] = addRubMark(&spa, kBodyMarks[i], 0.4f);
    }
}

void BodyCream::request() {
    spa.voice().say(Line::TimeForTheMask, 2.0f);
}

void BodyCream::touchBegan(Vec2 point) {
    if (!pickTool(point)) shower_.touchBegan(point);
}

void BodyCream::touchMoved(Vec2 point) {
    if (!isToolHeld()) return shower_.touchMoved(point);
    spa.hideUI();
    showInHand(true);
    cream_cotton->setPosition(point + Vec2{0, 120});
    rub();
}

void BodyCream::touchEnded() {
    if (!isToolHeld()) return shower_.touchEnded();
    dropTool();
    askAgain();
    putCottonAway();
    returnToolTo(ToolTray::tool_slot(kCream));
}

void BodyCream::rub() {
    for (int i = 0; i < 6; ++i) {
        showSpinning(cream_mark[i]);
        Sprite* cream = body_cream[i];
        if (!cream_cotton->meets(cream)) continue;
        spa.playToolSound("blue mask.mp3");
        // A covered zone is topped up to 255, and the return ends this move, so zones later in the
        // list get no cream from it.
        if (isCovered(cream)) {
            cream_mark[kZones[i].mark]->setScale(0);
            cream->setOpacity(255);
            return;
        }
        cream->setOpacity(cream->opacity() + kCreamStep);
        // Checked right after each step, so the zone that completes the set is still short of 255,
        // and its mark is hidden by putCottonAway() instead of being shrunk here.
        if (std::ranges::all_of(body_cream, isCovered)) return complete();
    }
}

void BodyCream::complete() {
    useUpTool();
    putCottonAway();
    spa.tool_finish_prtcl();
    spa.tray().takeAway(kCream, 0.7f);
    spa.showUI();
    shower_.request();
    layer()->run(soundAfter(0.05f, "entry effect.mp3", 1.0f));
    audio().play("LOVELY .mp3");
}

void BodyCream::putCottonAway() {
    showInHand(false);
    setAllVisible(cream_mark, false);
}

void BodyCream::showInHand(bool inHand) {
    tool()->setVisible(!inHand);
    cream_jar->setVisible(inHand);
    cream_cotton->setVisible(inHand);
}

}  // namespace game::spa

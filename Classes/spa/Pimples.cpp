/*
 * Takes the cream to the face, opens a close-up and counts the pimples tapped there. touchMoved()
 * calls open() when the tool meets the shared drop marker, and open() sets pimples_open, which
 * lets touchBegan() pass taps on to pop(). The fourth pop leads to complete(), while
 * resetPimples() closes the view early and sets the count back to 0.
 */
#include "Classes/spa/Pimples.h"

#include "Classes/spa/SpaView.h"

namespace game::spa {
namespace {

constexpr Vec2 kOnCat[] = {{522, 656}, {480, 588}, {555, 591}, {519, 571}};
// In the same order as kOnCat: index i is one pimple, seen on the cat and close up.
constexpr Vec2 kInCloseUp[] = {{584, 512}, {481, 338}, {676, 342}, {578, 286}};
constexpr Vec2 kPressingHand{436, 341};

}  // namespace

Pimples::Pimples(SpaView& spa)
    : Treatment(spa, kSpotCream),
      hand_marker_1(addHiddenSprite(&spa, "Spaview_handindi_01.png", kPressingHand, kMarkerZ)),
      hand_marker_2(addHiddenSprite(&spa, "Spaview_handindi_02.png", kPressingHand, kMarkerZ)) {
    for (int i = 0; i < 4; ++i) {
        pimples_[i] = {
            .face_pimple = addHiddenSprite(&spa, "SpaView_pimple_01.png", kOnCat[i], kOnFurZ),
            .popup_pimple = addShrunkSprite(&spa, "SpaView_pimple_01.png", kInCloseUp[i], kCloseUpZ),
            .popup_pimple_mark = addShrunkSprite(&spa, "Indication.png", kInCloseUp[i], kCloseUpZ),
            .popup_pimple_blast = addShrunkSprite(&spa, "SpaView_blastPimple.png", kInCloseUp[i], kCloseUpZ)};
        pimples_[i].face_pimple->setScale(0.2f);
    }
}

void Pimples::request() {
    spa.dropMarker()->setPosition({488, 583});
    for (const Pimple& pimple : pimples_) pimple.face_pimple->setVisible(true);
    spa.playAside(2.0f, "I DONT LIKE PIMPLE ON MY FACE.mp3", 3.0f);
}

void Pimples::touchBegan(Vec2 point) {
    if (pickTool(point)) {
        tool()->stopActions();
        spa.dropMarker()->setVisible(true);
    }
    for (const Pimple& pimple : pimples_) {
        // There is no popped flag, so the count relies on holds() turning down a pimple that has
        // shrunk to nothing.
        if (pimples_open && pimple.popup_pimple->holds(point)) pop(pimple);
    }
}

void Pimples::touchMoved(Vec2 point) {
    if (!isToolHeld()) return;
    carryTool(point);
    if (tool()->meets(spa.dropMarker())) open();
}

void Pimples::touchEnded() {
    if (!isToolHeld()) return;
    dropToolShortOf(spa.dropMarker());
    returnToolTo(ToolTray::tool_slot(kSpotCream));
}

void Pimples::open() {
    useUpTool();
    spa.enterCloseUp(Popup::Pimples);
    spa.tray().takeAway(kSpotCream, 0.5f);
    spa.closeUp().openOnFace(spa.currentCat(), 0.3f);
    // The two hands take turns in a cycle of 1.2 s: the second shows for 0.2 s, then the first for
    // 1.0 s.
    hand_marker_2->run(forever(delay(1.0f), show(), delay(0.2f), hide()));
    hand_marker_1->run(forever(delay(1.0f), hide(), delay(0.2f), show()));
    for (const Pimple& pimple : pimples_) {
        pimple.popup_pimple_mark->run(markerPulse());
        runInstead(pimple.popup_pimple, scaleTo(0.3f, 1));
    }
    pimples_open = true;
}

void Pimples::pop(const Pimple& pimple) {
    audio().play("pimple push.mp3");
    hidePressingHand();
    shrinkAway(pimple.popup_pimple_mark);
    shrinkAway(pimple.popup_pimple);
    // Grows from nothing and shrinks back to it, 0.8 s in all. The fade-in matters after a reset,
    // when an earlier blast has left the same sprite at opacity 0.
    pimple.popup_pimple_blast->run(
        sequence(spawn(scaleTo(0.3f, 1), fadeIn(0.2f)), spawn(scaleTo(0.3f, 0), fadeOut(0.5f))));
    if (++pimples_popped == std::ssize(pimples_)) complete();
}

void Pimples::complete() {
    pimples_open = false;
    for (const Pimple& pimple : pimples_) pimple.face_pimple->setVisible(false);
    spa.finishFacial(Line::NoMorePimples);
}

// Called by SpaView::undoCloseUp(). The pimples on the face are left showing, and pops already
// made are forgotten: open() grows all four again.
void Pimples::resetPimples() {
    startOver(0.5f, 0.48f);
    pimples_open = false;
    pimples_popped = 0;
    hidePressingHand();
    spa.closeUp().close(0.3f);
    for (const Pimple& pimple : pimples_) {
        shrinkAway(pimple.popup_pimple_mark);
        runInstead(pimple.popup_pimple, scaleTo(0.1f, 0));
    }
}

void Pimples::hidePressingHand() {
    for (Sprite* hand : {hand_marker_1, hand_marker_2}) {
        // The loops contain show(), so they are stopped before the hands are hidden.
        hand->stopActions();
        hand->setVisible(false);
    }
}

}  // namespace game::spa

/*
 * Runs one zone of the leg waxing as a stack of three sprites that themselves hold most of the
 * progress. The wax's opacity counts the strokes, the strip's visibility tells that it is laid,
 * and the strip's zero width tells that it is gone. A round goes from appear through spreadWax and
 * follow to goHome or pullOff, and reset prepares the zone for another.
 */
#include "Classes/spa/WaxZone.h"

namespace game::spa {
namespace {

struct Places {
    Vec2 hair;
    Vec2 wax;
    Vec2 strip;
    Vec2 hint;
    /// The hair is on the close-up's low layer, so it is carried higher than the rest.
    float hairLift;
};

constexpr Places kPlaces[] = {{{459, 606}, {466, 549}, {463, 563}, {452, 551}, 180},
                              {{556, 595}, {554, 542}, {556, 552}, {557, 551}, 180},
                              {{561, 428}, {557, 368}, {557, 367}, {560, 346}, 200},
                              {{452, 435}, {454, 371}, {450, 380}, {455, 346}, 200}};
constexpr float kMarkScale = 0.5f;
constexpr float kHandScale = 0.3f;
constexpr int kWaxStep = 5;
constexpr int kCarriedZ = 20;

void crumple(Sprite* piece, float y) {
    piece->setPosition({piece->position().x, y});
    piece->run(spawn(rotateBy(0.2f, 90), scaleTo(0.2f, 0)));
}

// Actions are stopped first, since a move still running would carry the piece away from the place
// set here. The rotation undoes the quarter turn of crumple.
void putBack(Sprite* piece, Vec2 place) {
    piece->stopActions();
    piece->setRotation(0);
    piece->setPosition(place);
}

}  // namespace

WaxZone::WaxZone(Node& scene, Node& closeUp, int index)
    : index_(index),
      popup_wax_leg(addShrunkSprite(&closeUp, numbered("Spaview_popupwaxleg_0%d.png", index + 1), kPlaces[index].hair,
                                    kCloseUpZ)),
      popup_wax_strip(
          addSprite(&scene, numbered("Spaview_popupwaxBotLeg_0%d.png", index + 1), kPlaces[index].wax, kCloseUpZ)),
      popup_white_leg(addHiddenSprite(&scene, numbered("Spaview_popupwhiteLeg_0%d.png", index + 1),
                                      kPlaces[index].strip, kCloseUpZ + 1)),
      rub_mark(addRubMark(&scene, kPlaces[index].hint, kMarkScale)),
      rub_hand(addHiddenSprite(&scene, "Tovrane Hand.png", kPlaces[index].hint, kMarkerZ)) {
    popup_wax_strip->setOpacity(0);
    rub_hand->setRotation(250);
    rub_hand->setScale(kHandScale);
}

void WaxZone::appear() {
    runInstead(popup_wax_leg, scaleTo(0.5f, 1));
}

void WaxZone::reset() {
    const Places& places = kPlaces[index_];
    pulledOff_ = false;
    restack(kCloseUpZ);

    putBack(popup_wax_leg, places.hair);
    // Has to follow putBack, which stops the sprite's actions and would end this shrinking too.
    popup_wax_leg->run(scaleTo(0.5f, 0));
    putBack(popup_wax_strip, places.wax);
    popup_wax_strip->setScale(1);
    popup_wax_strip->setOpacity(0);
    putBack(popup_white_leg, places.strip);
    popup_white_leg->setScale(1);
    popup_white_leg->setVisible(false);

    hideRubMark();
    rub_mark->setScale(kMarkScale);
    // Stopping also cancels a delayed show from startPointing, which could otherwise reveal the
    // hand after the reset.
    rub_hand->stopActions();
    rub_hand->setScale(kHandScale);
    showHand(false);
}

void WaxZone::spreadWax() {
    // From 0 in steps of 5, the 51st stroke reaches exactly 255 and the 52nd lays the strip. A
    // step that does not divide 255 would overshoot it.
    if (popup_wax_strip->opacity() < 255) return popup_wax_strip->setOpacity(popup_wax_strip->opacity() + kWaxStep);
    popup_white_leg->setVisible(true);
    rub_mark->setScale(0);
}

void WaxZone::follow(Vec2 finger) {
    popup_wax_strip->setPosition(finger + Vec2{0, 120});
    popup_white_leg->setPosition(finger + Vec2{0, 120});
    popup_wax_leg->setPosition(finger + Vec2{0, kPlaces[index_].hairLift});
    restack(kCarriedZ);
}

void WaxZone::goHome() {
    const Places& places = kPlaces[index_];
    // The strip's position stands for the whole stack: if it is at its place, nothing was dragged
    // and no moves are needed. Pulled pieces are left to finish crumpling where they are.
    if (pulledOff_ || popup_white_leg->position() == places.strip) return;
    restack(kCloseUpZ);
    popup_wax_leg->run(moveTo(0.1f, places.hair));
    popup_wax_strip->run(moveTo(0.1f, places.wax));
    popup_white_leg->run(moveTo(0.1f, places.strip));
}

void WaxZone::pullOff() {
    pulledOff_ = true;
    shrinkAway(rub_hand);
    crumple(popup_white_leg, 200);
    crumple(popup_wax_leg, 250);
    crumple(popup_wax_strip, 200);
}

void WaxZone::hideRubMark() {
    rub_mark->stopActions();
    rub_mark->setVisible(false);
}

void WaxZone::startPointing() {
    const Vec2 place = kPlaces[index_].hint;
    const Vec2 bob{0, 10};
    rub_hand->run(sequence(delay(1.0f), show()));
    // Runs beside the delayed show, so the hand is already bobbing when it appears. The targets
    // are absolute, so it does not drift: for a hint at y 551 it swings between 561 and 541.
    rub_hand->run(forever(moveTo(0.5f, place + bob), delay(0.01f), moveTo(0.5f, place - bob), delay(0.01f)));
}

void WaxZone::restack(int z) {
    popup_wax_leg->setZ(z);
    popup_wax_strip->setZ(z);
    popup_white_leg->setZ(z + 1);
}

}  // namespace game::spa

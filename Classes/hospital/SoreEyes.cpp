/*
 * Draws the close-up face for the eye treatments and tracks which eyes are served. The served
 * flags steer showMarkers, and markedIn then tells which marked eye a box has reached. The markers
 * belong to the ward, and pictures and places follow its current patient number, so a patient must
 * have been called first.
 */
#include "Classes/hospital/SoreEyes.h"

#include "Classes/hospital/Doctore_View.h"
#include "Classes/toolkit/Cats.h"

namespace game::hospital {
namespace {

// By patient number less one, then by Eye: patient 3's right eye is at (617, 405).
constexpr Vec2 kEyePoints[4][2] = {
    {{450, 403}, {619, 405}}, {{450, 409}, {620, 406}}, {{454, 406}, {617, 405}}, {{453, 418}, {618, 413}}};

int markerOf(Eye eye) {
    return 1 + eye;
}

}  // namespace

void SoreEyes::showOnWard(bool sore) {
    setRedPartsAlpha(ward.patient(), sore ? 1 : 0);
}

void SoreEyes::addTo(Layer* popUp, int panelZ, int faceZ) {
    const int patient = ward.patientNumber();
    addSprite(popUp, "DoctoreView_panel_02.png", kScreenCentre, panelZ);
    face_ = addSprite(popUp, numbered("DoctoreView_charecter_4_0%d.png", patient), kScreenCentre, faceZ);
    for (Eye eye : kBothEyes) {
        redness_[eye] =
            addSprite(popUp, fmt::format("Doctore_char{}_redeye_0{}.png", patient, eye + 1), pointOf(eye), 3);
    }
}

void SoreEyes::reset() {
    for (Sprite* redness : redness_) {
        // EyeDrops hides a healed eye's redness both ways, by opacity and by visibility, so both
        // are restored.
        redness->setVisible(true);
        redness->setOpacity(255);
    }
    unserveBoth();
}

void SoreEyes::cheerUp() {
    face_->setPicture(numbered("DoctoreView_charecter_0%d.png", ward.patientNumber()));
}

Vec2 SoreEyes::pointOf(Eye eye) const {
    return kEyePoints[ward.patientNumber() - 1][eye];
}

void SoreEyes::showMarkers() {
    for (Eye eye : kBothEyes) ward.markers()->Indication(markerOf(eye), isServed_[eye] ? kParked : pointOf(eye));
}

void SoreEyes::hideMarker(Eye eye) {
    ward.markers()->IndicationHide(markerOf(eye));
}

void SoreEyes::hideMarkers() {
    for (Eye eye : kBothEyes) hideMarker(eye);
}

std::optional<Eye> SoreEyes::markedIn(const Rect& box) const {
    // The left eye is asked first, so it wins when a box meets both markers.
    for (Eye eye : kBothEyes) {
        if (ward.markers()->marker(markerOf(eye))->box().meets(box)) return eye;
    }
    return std::nullopt;
}

}  // namespace game::hospital

#pragma once

#include <optional>

#include "Classes/hospital/Treatment.h"

namespace game::hospital {

/// As they lie in the picture.
enum Eye { kLeftEye, kRightEye };
inline constexpr std::array kBothEyes = {kLeftEye, kRightEye};

/// The patient's face in close-up, with a marker for each eye that still wants seeing to.
class SoreEyes {
public:
    explicit SoreEyes(Doctore_View& ward) : ward(ward) {}

    /// Whether the patient on the ward has red eyes.
    void showOnWard(bool sore);
    void addTo(Layer* popUp, int panelZ, int faceZ);
    /// Both eyes red and unserved again.
    void reset();
    void cheerUp();

    Sprite* redness(Eye eye) const { return redness_[eye]; }
    Vec2 pointOf(Eye eye) const;
    /// A served eye gets no marker.
    void serve(Eye eye) { isServed_[eye] = true; }
    void unserveBoth() { isServed_ = {}; }

    void showMarkers();
    void hideMarker(Eye eye);
    void hideMarkers();
    /// The first eye whose marker meets the box.
    std::optional<Eye> markedIn(const Rect& box) const;

private:
    Doctore_View& ward;
    Sprite* face_ = nullptr;
    std::array<Sprite*, 2> redness_{};
    std::array<bool, 2> isServed_{};
};

}  // namespace game::hospital

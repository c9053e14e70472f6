#pragma once

#include "Classes/toolkit/Toolkit.h"

// Small things that several treatments do alike.
namespace game::spa {

/// Each is also the number of its picture. The first six are the treatments that a cat can ask for.
enum Tool { kSpotCream = 1, kCucumber, kAquarium, kWax, kBlower, kCream, kShower };

inline constexpr int kTreatmentCount = 6;

// Back to front.
inline constexpr int kCatZ = 10;
inline constexpr int kOnFurZ = 12;
inline constexpr int kCloseUpZ = 14;
inline constexpr int kMarkerZ = 21;
inline constexpr int kToolZ = 1001;

/// Where the blower and the cream ask to be rubbed: chin, left arm, chest, right arm and the legs.
inline constexpr Vec2 kBodyMarks[] = {{502, 541}, {409, 478}, {505, 453}, {562, 490}, {452, 267}, {532, 261}};

/// A place that keeps its distance from the left edge.
constexpr Vec2 atLeft(int x, int y) {
    return {x - I5_Width, y};
}

/// A hidden ring that is already pulsing.
Sprite* addMarker(Node* parent, Vec2 position, float scale);
ActionPtr markerPulse();
/// "Take me", unless the tool is doing that already.
void beckon(Node* tool);

/// Hidden circling arrows that say "rub here".
Sprite* addRubMark(Node* parent, Vec2 position, float scale);
void showSpinning(Node* mark);

/// At once, and for good: a growth that is under way is stopped.
void shrinkAway(Node* node);

template <class Nodes>
void setAllVisible(const Nodes& nodes, bool visible) {
    for (Node* node : nodes) node->setVisible(visible);
}

}  // namespace game::spa

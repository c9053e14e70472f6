#pragma once

#include <cmath>

#include "engine/widgets/Label.h"

namespace engine {

/// Shrinks the label's font, to a whole size, until its text fits the box's width. It never enlarges.
inline void wrapText(Label* label, Vec2 box) {
    if (label->textWidth() <= 0) return;
    const float fitted = std::trunc(label->fontSize() * box.x / label->textWidth());
    if (fitted < label->fontSize()) label->setFontSize(fitted);
}

}  // namespace engine

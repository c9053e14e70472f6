#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace harness {

/// A sprite, skeleton or label, as it is on the canvas at one moment.
struct Sight {
    /// Picture file, skeleton JSON file or label text.
    std::string name;
    engine::Rect box;
    /// Where its position is: a sprite's centre as a rule, a skeleton's origin.
    engine::Vec2 position;
    int opacity;
    /// It and its ancestors are visible.
    bool shown;
    /// What a skeleton is playing.
    std::string animation;

    /// A child could see it: shown, not clear, not flat, and at least partly on the canvas.
    bool isInView() const;
    /// The middle of the part that is on the canvas.
    engine::Vec2 centre() const;
};

/// Everything under `root` whose name matches the pattern, in drawing order. A `*` stands for any text.
std::vector<Sight> sightsUnder(engine::Node& root, std::string_view pattern);

}  // namespace harness

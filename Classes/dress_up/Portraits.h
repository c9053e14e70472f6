#pragma once

#include "Classes/dress_up/Models.h"

namespace game::dress_up {

/// The four cats' pictures, to pick one by: large on the board at first, small at the screen's edge later.
class Portraits {
public:
    using Places = std::array<Vec2, Models::kCount>;

    Portraits(Node* parent, const Places& places, float scale);

    /// The coat whose picture holds a point of the parent, wherever the parent stands.
    std::optional<int> coatAt(Vec2 point) const;
    /// The picture gives under the finger, and sparkles fly over `scene`.
    void press(int coat, Node* scene) const;

private:
    std::array<Sprite*, Models::kCount> pictures_{};
    float scale_;
};

void addSparkles(Node* scene, Vec2 point);

}  // namespace game::dress_up

#pragma once

#include "Classes/pool_decoration/Category.h"
#include "Classes/toolkit/Toolkit.h"

namespace game::pool_decoration {

/// The voice that admires the child's choices, though not every one.
class Admirer : public ScenePart {
public:
    explicit Admirer(Node& scene) : ScenePart(scene) {}

    /// A line that suits the category.
    void Random_appreciation(Category category);
    /// A line that suits a decoration, some of which are flowers.
    void Random_appreciation1(int decoration);

private:
    bool takeTurn(float pause);
    void sound_flag_method() { ready_ = true; }

    bool ready_ = true;
};

}  // namespace game::pool_decoration

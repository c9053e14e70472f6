#pragma once

#include "Classes/puppy/Treatment.h"

namespace game::puppy {

/// Held to the puppy's head, it opens a close-up of the fur in which four lice are tapped away.
class Magnifier final : public Treatment {
public:
    explicit Magnifier(Rescue& rescue);

    void drag(Vec2 finger) override;
    /// A touch, which counts only while the close-up is open.
    void hitLouseAt(Vec2 point);

private:
    void onTaken() override;
    void onReleased() override;

    void addLice();
    void Open_MagnifyView();
    /// Follows every hit, and closes the view only when no louse is left.
    void Close_MagnifyView();

    Layer* view_;
    std::vector<Sprite*> lice_;
    bool viewOpen_ = false;
};

}  // namespace game::puppy

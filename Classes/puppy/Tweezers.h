#pragma once

#include <optional>

#include "Classes/puppy/Treatment.h"

namespace game::puppy {

/// Pulls out six thorns, one at a time, and drops each into a bin that slides in for it.
class Tweezers final : public Treatment {
public:
    static constexpr int kThornCount = 6;

    explicit Tweezers(Rescue& rescue);

    void drag(Vec2 finger) override;

private:
    struct Thorn {
        BoneSprite* onPuppy;
        Sprite* probe;
        Sprite* inBin;
        bool isOut = false;
    };

    void onTaken() override;
    void onReleased() override;

    void pull(int thorn);
    void drop(int thorn);
    void putBack(int thorn);
    void allRemoved();
    void showLoaded(bool loaded);
    void hideHints() { rescue_.hideHints(0, kThornCount - 1); }

    Sprite* bin_;
    std::array<Thorn, kThornCount> thorns_{};
    std::optional<int> held_thorn;
};

}  // namespace game::puppy

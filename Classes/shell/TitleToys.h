#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game {

/// The title screen is drawn narrowed; what must keep its width there is stretched by this much.
inline constexpr float kTitleStretch = 1.3f;

/// What lives round the title screen's pool: three cats and a ball that answer a tap, and the swaying leaves.
class TitleToys final : public ScenePart {
public:
    explicit TitleToys(Node& layer) : ScenePart(layer) {}

    /// The ball rests while `ballCoolDown` is busy.
    void build(Node* ballCoolDown);
    /// Sets off the first toy under the point that is not cooling down.
    void touch(Vec2 point);

    void catAnim();
    void ballAnim();

private:
    void addLeaves();
    Skeleton* addCat(const std::string& name, Vec2 position, int z);
    void swimALap();
    void bounceBall();

    /// Carries the swimmer's cool-down, since the swimmer itself is never still.
    Sprite* tube_ = nullptr;
    Sprite* ball_ = nullptr;
    Node* ballCoolDown_ = nullptr;
    Skeleton* kitten_ = nullptr;
    Skeleton* yellowCat_ = nullptr;
    Skeleton* swimmer_ = nullptr;
};

}  // namespace game

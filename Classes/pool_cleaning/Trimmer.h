#pragma once

#include "Classes/pool_cleaning/Tool.h"

namespace game::pool_cleaning {

/// Cuts weed after weed in one stroke, and stays in hand until the finger lifts, even after the last.
class Trimmer final : public Tool {
public:
    Trimmer(const Workplace& workplace, Items weeds);

    void drag(Vec2 finger) override;
    void putAway() { park(sprite_); }
    /// A cut's effects, without its sound or count.
    void TrimerEffect();

private:
    void onTaken(Vec2 finger) override;
    void onReleased() override { blade_->setOpacity(0); }
    bool wantsMarker(int weed) const override { return !isCut_[weed]; }
    void cut(int weed);
    void fell(const Item& weed);
    void TrimerTouchManage();

    Sprite* blade_;
    std::vector<bool> isCut_;
    Item* lastCut_ = nullptr;
};

}  // namespace game::pool_cleaning

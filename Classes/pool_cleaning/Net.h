#pragma once

#include "Classes/pool_cleaning/Tool.h"

namespace game::pool_cleaning {

/// Catches one leaf a stroke, and tips it out by itself onto a heap that a broom finally sweeps away.
class Net final : public Tool {
public:
    Net(const Workplace& workplace, Items leaves);

    void drag(Vec2 finger) override;

private:
    void onTaken(Vec2 finger) override;
    void catchLeaf(int leaf);
    void Change_NetTex() { showPlainPicture(); }
    void LeavesEffect(int leaf);
    void TouchOn();
    void Complate_Leave();

    Layer* heap_;
    std::vector<Sprite*> heapedLeaves_;
    Sprite* broom_;
};

}  // namespace game::pool_cleaning

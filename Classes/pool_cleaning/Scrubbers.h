#pragma once

#include "Classes/pool_cleaning/Tool.h"

namespace game::pool_cleaning {

/// Wears its patches down a little with every move over them. The markers only show the way.
class Scrubber : public Tool {
public:
    void drag(Vec2 finger) override;

protected:
    using Tool::Tool;

    /// True if the patch had nothing left to lose.
    virtual bool rub(Sprite* patch) = 0;
};

class Sponge final : public Scrubber {
public:
    Sponge(const Workplace& workplace, Items algae);

    void drag(Vec2 finger) override;

private:
    void onTaken(Vec2 finger) override;
    void onReleased() override;
    bool rub(Sprite* patch) override;
    void rinse();

    Particles* bubbles_;
};

class Mop final : public Scrubber {
public:
    Mop(const Workplace& workplace, Items dirt);

private:
    void onTaken(Vec2 finger) override;
    bool rub(Sprite* patch) override;
    void swish();
    void reset_sfx() { swishing_ = false; }

    Particles* dust_;
    bool swishing_ = false;
    bool prompted_ = false;
};

}  // namespace game::pool_cleaning

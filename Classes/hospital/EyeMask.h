#pragma once

#include "Classes/hospital/CloseUp.h"
#include "Classes/hospital/SoreEyes.h"

namespace game::hospital {

/// A tea bag goes on each eye, the clock runs, and both are pulled off again.
class EyeMask final : public CloseUp {
public:
    explicit EyeMask(Doctore_View& ward);

    void prepare() override;

private:
    enum class Step { PuttingOn, Soaking, PullingOff };

    void build() override { Create_TeaBeg(); }
    void reopen() override { ComeTeaBeg(); }
    void breakOff() override;
    bool press(Vec2 point) override;
    void carry(Vec2 point) override;
    void letGo(Sprite* bag) override;

    void Create_TeaBeg();
    void ComeTeaBeg();
    void OutTeaBeg();
    void startOver();

    bool pickBag(Vec2 point);
    void putOn(Eye eye);
    void startClock();
    void ComlateEyes();
    void pullOff(Eye eye, Vec2 point);
    void ComplateTool();

    SoreEyes eyes_;
    Sprite* clock_ = nullptr;
    Sprite* clockHand_ = nullptr;
    /// Both by eye. Either loose bag will do for either eye, but each eye's comes back to its own side of the saucer.
    std::array<Sprite*, 2> looseBags_{};
    std::array<Sprite*, 2> bagsOnEyes_{};
    SoundChannel ticking_;
    Step step_ = Step::PuttingOn;
    int bagsPlaced_ = 0;
};

}  // namespace game::hospital

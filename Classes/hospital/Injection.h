#pragma once

#include "Classes/hospital/CloseUp.h"

namespace game::hospital {

/// The syringe is carried to the arm and pressed, and a band-aid goes on the spot.
class Injection final : public CloseUp {
public:
    explicit Injection(Doctore_View& ward);

    void prepare() override { complain("AW TIME FOR INJECTION.mp3", 2.5f); }
    void leaveWithPatient() override { wardBandAid_->run(walkOut()); }
    void tidyUp() override { wardBandAid_->setOpacity(0); }

private:
    enum class Step { CarrySyringe, PressPlunger, Injecting, CarryBandAid };

    const Node* toolTip() override;
    void toolMissed() override;
    void build() override { CreateInjectionPopUp(); }
    void reopen() override { ComeInjPopUp(); }
    void breakOff() override;
    bool press(Vec2 point) override;
    void carry(Vec2 point) override;
    void letGo(Sprite* thing) override;

    void CreateInjectionPopUp();
    void ComeInjPopUp();
    void OutInjPopUp();
    void startOver(Vec2 syringePlace, Vec2 hintPlace);

    void pick(Sprite* thing, Vec2 target);
    void restOnArm();
    void inject();
    void DoneInjection();
    void stickBandAid();

    Sprite* wardBandAid_;
    /// The needle's point, on the ward and in the pop-up alike.
    Sprite* probe_;
    /// Its ring marks the targets in the pop-up.
    HintAnimation* ringHint_;
    Sprite* prick_ = nullptr;
    Sprite* syringe_ = nullptr;
    Sprite* bandAidOnArm_ = nullptr;
    Sprite* bandAid_ = nullptr;
    Step step_ = Step::CarrySyringe;
};

}  // namespace game::hospital

#pragma once

#include "Classes/hospital/CloseUp.h"
#include "Classes/hospital/SoreEyes.h"

namespace game::hospital {

/// The pipette is carried to each eye, and squeezed twice there.
class EyeDrops final : public CloseUp {
public:
    explicit EyeDrops(Doctore_View& ward);

    void prepare() override;

private:
    void build() override { Create_EyeClean(); }
    void reopen() override { ComeEyePopup(); }
    void breakOff() override;
    bool press(Vec2 point) override;
    void carry(Vec2 point) override;
    void letGo(Sprite* thing) override;

    void Create_EyeClean();
    void ComeEyePopup();
    void OutEyePopUp();
    void startOver();

    void pickPipette();
    void holdOver(Eye eye);
    void IndicationDelay();
    void squeeze();
    void DoneOne();
    void returnPipette();

    SoreEyes eyes_;
    Sprite* pipette_ = nullptr;
    Sprite* pipetteAtEye_ = nullptr;
    Sprite* drop_ = nullptr;
    /// The eye that the pipette waits over.
    std::optional<Eye> pending_;
    int squeezes_ = 0;
    int eyesDone_ = 0;
};

}  // namespace game::hospital

#pragma once

#include "Classes/hospital/Plaster.h"
#include "engine/widgets/RenderTexture.h"

namespace game::hospital {

/// Finding the fracture with the scanner. Once it is found, the tray comes back with the plaster.
class XRay final : public Treatment {
public:
    explicit XRay(Doctore_View& ward);

    void prepare() override;
    void bringTools() override;
    void removeTools() override;
    void leaveWithPatient() override { plaster_.onArm()->run(walkOut()); }
    void tidyUp() override { plaster_.onArm()->setOpacity(0); }

    void touchBegan(Vec2 point) override;
    bool isDragging() const override { return isScanning_ || plaster_.isHeld(); }
    void drag(Vec2 point) override;
    void drop() override;
    void touchCancelled() override { hum_.stop(); }

private:
    /// Draws the ward with the X-ray in place of the patient, for the scanner's window to show parts of.
    void ClearTexture();
    void scanAt(Vec2 centre);
    void findFracture();
    void DoneXrayTool();
    void sendScannerTo(Vec2 place);

    /// The scanner as it lies on the tray.
    Sprite* tool_;
    /// The scanner in the hand: a frame, with the window behind it.
    Sprite* scanner_;
    Sprite* window_;
    Sprite* probe_;
    Sprite* picture_;
    RenderTexture* capture_;
    Sprite* fracture_;
    Plaster plaster_;
    SoundChannel hum_;
    bool isScanning_ = false;
    bool isFractureFound_ = false;
};

}  // namespace game::hospital

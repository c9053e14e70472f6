#pragma once

#include "Classes/puppy/ChoicePanel.h"
#include "Classes/puppy/Treatment.h"
#include "engine/widgets/RenderTexture.h"

namespace game::puppy {

/// A frame that shows the puppy's bones through its glass. It finds a fracture, for which a tape is then chosen.
class XRay final : public Treatment {
public:
    explicit XRay(Rescue& rescue);

    void drag(Vec2 finger) override;

private:
    void onTaken() override;
    void onReleased() override;

    /// Redraws the whole scene as the X-ray sees it, for the window to cut its view from.
    void ClearTexture();
    void lookAt(Vec2 point);
    void findFracture();
    void Open_Fascia();
    void Fascia_Action(MenuItem* item);
    void Close_Fascia();

    std::shared_ptr<RenderTexture> view_ = RenderTexture::create(My_ScreenSize);
    Sprite* bones_;
    Sprite* window_;
    Sprite* injury_;
    Sprite* pointer_;
    Sprite* tape_;
    ChoicePanel panel_;
    SoundChannel xray_sound_id;
};

}  // namespace game::puppy

#pragma once

#include "Classes/puppy/Treatment.h"

namespace game::puppy {

/// Cuts the branch that traps the puppy. Nothing else can be done before that.
class Trimmer final : public Treatment {
public:
    explicit Trimmer(Rescue& rescue);

    void drag(Vec2 finger) override;

private:
    void onTaken() override;
    void onReleased() override;

    void cut();
    void startScissorSnd() { scissor_sound_id.playLooped("Scissor cut.mp3"); }
    void Scissor_Complete();

    Sprite* branch_;
    SoundChannel scissor_sound_id;
    bool trapped_voice_played = false;
};

}  // namespace game::puppy

#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::smoothie {

/// The spoken lines and the blender's noises. Only the latest of them can be stopped, and a line stops it first.
class Voice final : public ScenePart {
public:
    enum class Prompt { None, FreshFruit, SwitchOn, Enjoy };

    explicit Voice(Node& layer) : ScenePart(layer) {}

    void promptAfter(float seconds, Prompt prompt);
    void forgetPrompt() { pending_voice = Prompt::None; }
    void say(const char* line);
    void appreciation_sound();

    void runMixer();
    void startPourSound();
    void sound_stop() { audio().stop(voice_id); }

private:
    void voice_over();

    Prompt pending_voice = Prompt::None;
    EffectId voice_id = 0;
};

}  // namespace game::smoothie

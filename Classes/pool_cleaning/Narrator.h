#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::pool_cleaning {

/// The voice that says what each tool is for, and praises.
class Narrator {
public:
    /// The pause after a line is a delay run on `marker`.
    explicit Narrator(Node* marker) : marker_(marker) {}

    bool isPausing() const { return isBusy(marker_); }
    /// Unless it is pausing; it then pauses for one to five seconds.
    void prompt(const char* line);
    void prompt(const char* line, float pause);
    /// Cuts every other sound, pausing or not.
    void say(const char* line);
    /// A sound that takes turns with the prompts, and cuts nothing.
    void fillPause(const char* sound, float pause);
    void hush() { audio().stop(voice_); }

    /// About every other time.
    static void praise();
    static void AllApriciation();

private:
    Node* marker_;
    EffectId voice_ = 0;
};

}  // namespace game::pool_cleaning

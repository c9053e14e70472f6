#pragma once

#include <span>
#include <string>

#include "Classes/toolkit/ScenePart.h"
#include "engine/audio/AudioOutput.h"

namespace game {

/// Each restarts its tune.
void playGentleMusic();
void playPartyMusic();

/// "Other button.mp3", for menus and arrows.
void TapSound();
/// "tap button.mp3", for picking something up.
void TapButtonSound();
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
void PlaySparkle();

/// Draws one line and plays it. A null entry is a remainder that says nothing, and gives id 0.
EffectId playOneOf(std::span<const char* const> lines);

/// One sound at a time, such as a scene's voice or a tool's loop: each stops the one before.
class SoundChannel {
public:
    void play(const std::string& file);
    void playLooped(const std::string& file);
    /// As `game::playOneOf`; a silent remainder leaves the last sound playing.
    void playOneOf(std::span<const char* const> lines);
    void setPaused(bool paused);
    void stop();

private:
    EffectId id_ = 0;
};

/// Spaces praise lines, or anything else that must not come too often.
class Spacer : public ScenePart {
public:
    explicit Spacer(Node& layer) : ScenePart(layer) {}

    /// True if it was ready; it then is not for `seconds`.
    bool take(float seconds);
    bool isReady() const { return ready_; }
    void rearm() { ready_ = true; }

private:
    bool ready_ = true;
};

}  // namespace game

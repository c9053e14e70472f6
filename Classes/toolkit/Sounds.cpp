/*
 * Gives the common tunes and effects a function each, and adds two small helpers with state.
 * SoundChannel remembers the id of the last effect it started, which is how it can stop or pause
 * that one and leave others alone. Spacer is a gate that shuts when taken and is opened again by a
 * timer.
 */
#include "Classes/toolkit/Sounds.h"

#include <array>

#include "Classes/toolkit/Chance.h"
#include "engine/audio/Audio.h"

namespace game {

void playGentleMusic() {
    audio().playMusic("MUSIC.mp3");
}

void playPartyMusic() {
    audio().playMusic("Music track.mp3");
}

void TapSound() {
    audio().play("Other button.mp3");
}

void TapButtonSound() {
    audio().play("tap button.mp3");
}

void PopupOpenSound() {
    audio().play("window pop up open.mp3");
}

void PopupCloseSound() {
    audio().play("window pop up close.mp3");
}

void PutSound() {
    audio().play("put sound.mp3");
}

void ToolEntrySound() {
    audio().play("tool entry.mp3");
}

void PlaySparkle() {
    playOneOf(std::array{"Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3", "Sparkle 5.mp3"});
}

EffectId playOneOf(std::span<const char* const> lines) {
    const char* line = randomOf(lines);
    return line ? audio().play(line) : 0;
}

void SoundChannel::play(const std::string& file) {
    // Must come before the id is overwritten, as the old sound could not be reached afterwards.
    stop();
    id_ = audio().play(file);
}

void SoundChannel::playLooped(const std::string& file) {
    stop();
    id_ = audio().playLooped(file);
}

void SoundChannel::playOneOf(std::span<const char* const> lines) {
    if (const char* line = randomOf(lines)) play(line);
}

void SoundChannel::setPaused(bool paused) {
    paused ? audio().pause(id_) : audio().resume(id_);
}

void SoundChannel::stop() {
    audio().stop(id_);
}

bool Spacer::take(float seconds) {
    // A refused call does not lengthen the wait: after take(0.3f) at 0 seconds, a call at 0.2
    // fails and one at 0.4 succeeds.
    if (!ready_) return false;
    ready_ = false;
    // The timer belongs to the layer. If the layer cancels its timers first, the gate stays shut
    // until rearm is called.
    after(seconds, &Spacer::rearm);
    return true;
}

}  // namespace game

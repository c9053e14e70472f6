#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class Files;

/// Sound effects and background music, by file name. An id of 0, or of a finished effect, is always harmless.
class Audio {
public:
    Audio(Files& files, AudioOutput& output) : files_(files), output_(output) {}

    EffectId play(const std::string& file) { return start(file, false); }
    EffectId playLooped(const std::string& file) { return start(file, true); }
    void stop(EffectId id) { output_.stopEffect(id); }
    void pause(EffectId id) { setPaused(id, true); }
    void resume(EffectId id) { setPaused(id, false); }

    /// These three leave the music alone. An effect that was paused by its id stays paused when all are resumed.
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    /// Replaces the music with a looping `file`, from its start.
    void playMusic(const std::string& file);
    void stopMusic() { output_.stopMusic(); }
    void pauseMusic() { output_.setMusicPaused(true); }
    void resumeMusic() { output_.setMusicPaused(false); }

    void setEffectsVolume(float volume) { output_.setEffectsVolume(volume); }
    void setMusicVolume(float volume) { output_.setMusicVolume(volume); }

private:
    EffectId start(const std::string& file, bool loop);
    void setPaused(EffectId id, bool paused);
    void reportUnplayable(const std::string& file);

    Files& files_;
    AudioOutput& output_;
    EffectId lastId_ = 0;
    /// Whether each effect has been paused by its id.
    std::map<EffectId, bool> started_;
};

}  // namespace engine

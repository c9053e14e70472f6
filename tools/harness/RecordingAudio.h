#pragma once

#include <map>

#include "engine/audio/AudioOutput.h"
#include "tools/harness/Journal.h"

namespace harness {

/// Writes sounds into the journal, and keeps them "playing" for as long as their files last.
class RecordingAudio final : public engine::AudioOutput {
public:
    explicit RecordingAudio(Journal& journal) : journal_(journal) {}

    bool playEffect(engine::EffectId id, const std::string& path, bool loop) override;
    bool playMusic(const std::string& path) override;
    bool isPlaying(engine::EffectId id) const override { return effects_.contains(id); }
    void stopEffect(engine::EffectId id) override;
    void setEffectPaused(engine::EffectId id, bool paused) override;
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }
    void stopMusic() override { music_.clear(); }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    void advance(double seconds);

    /// The looping effects that have not been stopped, paused ones included.
    std::vector<std::string> loops() const;
    const std::string& music() const { return music_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

private:
    struct Effect {
        std::string file;
        double secondsLeft;
        bool loop;
        bool paused = false;
    };

    double lengthOf(const std::string& path);

    Journal& journal_;
    std::map<engine::EffectId, Effect> effects_;
    std::map<std::string, double> lengths_;
    std::string music_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace harness

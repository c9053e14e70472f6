#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioOutput.h"
#include "tools/harness/Journal.h"

namespace harness {

/// Writes sounds into the journal, and keeps them "playing" for as long as their files last. It can also pass them on
/// to speakers, which are only heard: what plays, and for how long, is still told by the journal.
class RecordingAudio final : public engine::AudioOutput {
public:
    explicit RecordingAudio(Journal& journal, std::unique_ptr<engine::AudioOutput> speakers = nullptr);

    bool playEffect(engine::EffectId id, const std::string& path, bool loop) override;
    bool playMusic(const std::string& path) override;
    bool isPlaying(engine::EffectId id) const override { return effects_.contains(id); }
    void stopEffect(engine::EffectId id) override;
    void setEffectPaused(engine::EffectId id, bool paused) override;
    void setEffectsVolume(float volume) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override { speakers_->setMusicPaused(paused); }
    void setMusicVolume(float volume) override;

    void advance(double seconds);

    /// The looping effects that have not been stopped, paused ones included.
    std::vector<std::string> loops() const;
    /// Whether an effect that ends by itself, a spoken line say, is still to be heard.
    bool isSaying() const;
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
    std::unique_ptr<engine::AudioOutput> speakers_;
    std::map<engine::EffectId, Effect> effects_;
    std::map<std::string, double> lengths_;
    std::string music_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace harness

#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Never 0 and never reused.
using EffectId = std::uint32_t;

/// Where sound goes. This one is silent; a real one ignores ids that have finished.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// The two that start something answer false for a file that cannot be decoded. Music always loops.
    virtual bool playEffect(EffectId /*id*/, const std::string& /*path*/, bool /*loop*/) { return true; }
    virtual bool playMusic(const std::string& /*path*/) { return true; }

    virtual bool isPlaying(EffectId /*id*/) const { return false; }
    virtual void stopEffect(EffectId /*id*/) {}
    virtual void setEffectPaused(EffectId /*id*/, bool /*paused*/) {}
    virtual void setEffectsVolume(float /*volume*/) {}

    virtual void stopMusic() {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void setMusicVolume(float /*volume*/) {}
};

}  // namespace engine

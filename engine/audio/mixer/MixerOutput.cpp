/*
 * Plays effects and music through SDL_mixer, opening the device when the first sound is asked for.
 * Volumes set before then are stored and applied on opening. Each effect takes a channel, which
 * records its id, and later calls search the channels for that id. Decoded sounds are shared
 * between the channels and a short list of recent ones, so either may let go first.
 */
#include "engine/audio/mixer/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <deque>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kChannelCount = 32;
// Decoded sound is large, and only the latest few are likely to be asked for again.
constexpr std::size_t kRememberedSounds = 10;

// The fraction is dropped: with a maximum of 128, 0.5 gives 64 and 0.999 gives 127.
int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

class MixerOutput final : public AudioOutput {
public:
    ~MixerOutput() override {
        if (device_ != Device::Open) return;
        Mix_HaltChannel(-1);
        // Sounds and music must be freed while the mixer is still open, so they are let go here
        // and not left to the members' own destructors.
        channels_ = {};
        recent_.clear();
        music_.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playEffect(EffectId id, const std::string& path, bool loop) override {
        // Having no device is no fault of the file, and false would make Audio report it as
        // unplayable.
        if (!hasDevice()) return true;
        const Sound sound = decode(path);
        if (!sound) return false;
        const int channel = Mix_PlayChannel(-1, sound.get(), loop ? -1 : 0);
        // With every channel busy the effect is dropped, though the file was good. The reference
        // kept here stops a sound from being freed, and so cut off, when the recent list drops it.
        if (channel >= 0) channels_[channel] = {id, sound};
        return true;
    }

    bool playMusic(const std::string& path) override {
        if (!hasDevice()) return true;
        music_.reset(Mix_LoadMUS(path.c_str()));
        return music_ && Mix_PlayMusic(music_.get(), -1) == 0;
    }

    bool isPlaying(EffectId id) const override { return channelOf(id) >= 0; }

    void stopEffect(EffectId id) override {
        if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
    }

    void setEffectPaused(EffectId id, bool paused) override {
        if (const int channel = channelOf(id); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }

    void setEffectsVolume(float volume) override { Mix_Volume(-1, effectsVolume_ = mixerVolume(volume)); }
    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(musicVolume_ = mixerVolume(volume)); }

private:
    using Sound = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        EffectId id = 0;
        Sound sound;
    };

    enum class Device { Untried, Open, None };

    // Opening the device takes a while, so it waits for the first sound instead of holding up the first frame.
    bool hasDevice() {
        // A failed opening is remembered as None, so later sounds do not try again.
        if (device_ == Device::Untried) device_ = openDevice() ? Device::Open : Device::None;
        return device_ == Device::Open;
    }

    bool openDevice() const {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            logDebug("No sound device ({}): playing in silence", SDL_GetError());
            return false;
        }
        Mix_AllocateChannels(kChannelCount);
        // This reaches only channels that exist, so it must follow their allocation.
        Mix_Volume(-1, effectsVolume_);
        Mix_VolumeMusic(musicVolume_);
        return true;
    }

    int channelOf(EffectId id) const {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            // A channel keeps its id after its sound ends, so Mix_Playing has to confirm it; a
            // paused channel still counts as playing.
            if (id != 0 && channels_[channel].id == id && Mix_Playing(channel)) return channel;
        }
        return -1;
    }

    Sound decode(const std::string& path) {
        for (const auto& [knownPath, sound] : recent_) {
            if (knownPath == path) return sound;
        }
        // The earliest loaded goes first, and a hit does not renew its place. A failed load is
        // remembered too, as a null sound.
        if (recent_.size() == kRememberedSounds) recent_.pop_front();
        return recent_.emplace_back(path, Sound(Mix_LoadWAV(path.c_str()), Mix_FreeChunk)).second;
    }

    Device device_ = Device::Untried;
    int effectsVolume_ = MIX_MAX_VOLUME;
    int musicVolume_ = MIX_MAX_VOLUME;
    std::array<Channel, kChannelCount> channels_;
    std::deque<std::pair<std::string, Sound>> recent_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

}  // namespace

std::unique_ptr<AudioOutput> openMixerOutput() {
    return std::make_unique<MixerOutput>();
}

}  // namespace engine

/*
 * Plays sounds on paper: each effect is an entry in a map with the seconds it has left, and the
 * journal is told when it starts or is stopped. Speakers get the same calls but are never asked
 * anything back. Time passes only through advance(), so effects stay "playing" until it is called.
 */
#include "tools/harness/RecordingAudio.h"

#include <mpg123.h>

#include <algorithm>
#include <memory>

namespace harness {
namespace {

std::string fileNameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

/// 0 for a file that is missing or is no MP3.
double measure(const std::string& path) {
    // The handle frees itself on each way out.
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    long rate = 0;
    const bool readable = mpg123_open(decoder.get(), path.c_str()) == MPG123_OK &&
                          mpg123_getformat(decoder.get(), &rate, nullptr, nullptr) == MPG123_OK;
    // Samples divided by samples a second: 88,200 at 44,100 Hz last 2 s. An error code is negative
    // and stays so, which the callers' `<= 0` turns away like a missing file.
    return readable ? static_cast<double>(mpg123_length(decoder.get())) / rate : 0;
}

}  // namespace

// A plain AudioOutput takes the place of absent speakers, so the calls below need no null test.
RecordingAudio::RecordingAudio(Journal& journal, std::unique_ptr<engine::AudioOutput> speakers)
    : journal_(journal), speakers_(speakers ? std::move(speakers) : std::make_unique<engine::AudioOutput>()) {}

bool RecordingAudio::playEffect(engine::EffectId id, const std::string& path, bool loop) {
    const double length = lengthOf(path);
    if (length <= 0) return false;
    speakers_->playEffect(id, path, loop);
    effects_[id] = {fileNameOf(path), length, loop};
    journal_.record("sound", fileNameOf(path), loop ? "loop" : "");
    return true;
}

bool RecordingAudio::playMusic(const std::string& path) {
    if (lengthOf(path) <= 0) return false;
    speakers_->playMusic(path);
    music_ = fileNameOf(path);
    journal_.record("music", music_);
    return true;
}

void RecordingAudio::stopEffect(engine::EffectId id) {
    speakers_->stopEffect(id);
    // extract() keeps the entry alive for its file name. An effect that has already run out is
    // gone from the map and leaves no "stop".
    if (const auto stopped = effects_.extract(id)) journal_.record("stop", stopped.mapped().file);
}

void RecordingAudio::setEffectPaused(engine::EffectId id, bool paused) {
    speakers_->setEffectPaused(id, paused);
    // Without the test, operator[] would add an entry for an unknown id.
    if (isPlaying(id)) effects_[id].paused = paused;
}

void RecordingAudio::setEffectsVolume(float volume) {
    speakers_->setEffectsVolume(effectsVolume_ = volume);
}

void RecordingAudio::stopMusic() {
    speakers_->stopMusic();
    music_.clear();
}

void RecordingAudio::setMusicVolume(float volume) {
    speakers_->setMusicVolume(musicVolume_ = volume);
}

void RecordingAudio::advance(double seconds) {
    for (auto& [id, effect] : effects_) {
        // Loops are not counted down, so only stopEffect() or a new effect with the same id
        // removes them.
        if (!effect.loop && !effect.paused) effect.secondsLeft -= seconds;
    }
    std::erase_if(effects_, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
}

std::vector<std::string> RecordingAudio::loops() const {
    std::vector<std::string> files;
    for (const auto& [id, effect] : effects_) {
        if (effect.loop) files.push_back(effect.file);
    }
    return files;
}

bool RecordingAudio::isSaying() const {
    return std::ranges::any_of(effects_, [](const auto& entry) { return !entry.second.loop && !entry.second.paused; });
}

double RecordingAudio::lengthOf(const std::string& path) {
    // A length of 0 is kept too, so a path is measured once.
    const auto [entry, isNew] = lengths_.try_emplace(path);
    if (isNew) entry->second = measure(path);
    return entry->second;
}

}  // namespace harness

/*
 * Numbers each effect and remembers which ones were paused by id, so that pausing and resuming
 * them all leaves those paused; the output does the actual playing.
 */
#include "engine/audio/Audio.h"

#include "engine/files/Files.h"

namespace engine {

EffectId Audio::start(const std::string& file, bool loop) {
    // Finished effects are forgotten only here, so until the next start the map may still hold ids
    // that have ended.
    std::erase_if(started_, [this](const auto& effect) { return !output_.isPlaying(effect.first); });
    started_[++lastId_] = false;
    // A damaged sound is not played: the decoder might make anything of it.
    if (!files_.isIntact(file) || !output_.playEffect(lastId_, files_.assetPath(file), loop)) reportUnplayable(file);
    return lastId_;
}

void Audio::setPaused(EffectId id, bool paused) {
    // Without this test, operator[] would add an entry for 0 or a forgotten id.
    if (started_.contains(id)) started_[id] = paused;
    output_.setEffectPaused(id, paused);
}

void Audio::stopAllEffects() {
    for (const auto& [id, paused] : started_) stop(id);
}

void Audio::pauseAllEffects() {
    for (const auto& [id, paused] : started_) output_.setEffectPaused(id, true);
}

void Audio::resumeAllEffects() {
    for (const auto& [id, paused] : started_) output_.setEffectPaused(id, paused);
}

void Audio::playMusic(const std::string& file) {
    // Stopping first means that an unplayable file leaves silence, not the old music.
    stopMusic();
    if (!files_.isIntact(file) || !output_.playMusic(files_.assetPath(file))) reportUnplayable(file);
}

void Audio::reportUnplayable(const std::string& file) {
    files_.reportFault(file, fmt::format("Cannot play \"{}\": missing or damaged", file));
}

}  // namespace engine

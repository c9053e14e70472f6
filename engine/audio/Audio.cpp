#include "engine/audio/Audio.h"

#include "engine/files/Files.h"

namespace engine {

EffectId Audio::start(const std::string& file, bool loop) {
    std::erase_if(started_, [this](EffectId id) { return !output_.isPlaying(id); });
    started_.push_back(++lastId_);
    if (!output_.playEffect(lastId_, files_.assetPath(file), loop)) reportUnplayable(file);
    return lastId_;
}

void Audio::stopAllEffects() {
    for (EffectId id : started_) stop(id);
}

void Audio::pauseAllEffects() {
    for (EffectId id : started_) pause(id);
}

void Audio::resumeAllEffects() {
    for (EffectId id : started_) resume(id);
}

void Audio::playMusic(const std::string& file) {
    stopMusic();
    if (!output_.playMusic(files_.assetPath(file), true)) reportUnplayable(file);
}

void Audio::reportUnplayable(const std::string& file) {
    if (unplayable_.insert(file).second) logError("Cannot play \"{}\": missing or damaged", file);
}

}  // namespace engine

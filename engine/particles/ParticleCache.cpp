/*
 * Loads each particle effect at its first request and shares it afterwards.
 */
#include "engine/particles/ParticleCache.h"

#include "engine/Services.h"
#include "engine/files/Files.h"

namespace engine {

std::shared_ptr<const ParticleEffect> ParticleCache::get(const std::string& file) {
    auto& effect = effects_[file];
    if (!effect) {
        // The empty effect of a failed load is kept too, so the file is not tried again.
        effect = std::make_shared<ParticleEffect>(files().load(file, ParticleEffect::parse).value_or(ParticleEffect{}));
    }
    return effect;
}

}  // namespace engine

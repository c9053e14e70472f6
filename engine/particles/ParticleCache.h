#pragma once

#include <map>
#include <memory>

#include "engine/particles/ParticleEffect.h"

namespace engine {

class ParticleCache {
public:
    /// A missing or damaged file is logged once, and gives an effect that emits nothing.
    std::shared_ptr<const ParticleEffect> get(const std::string& file);
    /// Particles have their own randomness, so that they never change the course of the game.
    unsigned nextSeed() { return ++seed_; }

private:
    std::map<std::string, std::shared_ptr<const ParticleEffect>> effects_;
    unsigned seed_ = 0;
};

}  // namespace engine

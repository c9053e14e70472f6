/*
 * Simulates and draws the particles of one effect. Each step first emits what the rate has made
 * due, then moves, ages and removes particles. Their positions are in the parent's space, so those
 * already born do not follow the emitter when it moves. The effect is shared and constant, while
 * the random state belongs to the node, so one emitter's picks do not disturb another's.
 */
#include "engine/particles/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/particles/ParticleCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

// The generator in pick would stay at zero for good if it started there. Seeds count up from 1 and
// the multiplier is odd, so in 32 bits the product is not zero until the count itself wraps.
Particles::Particles(const std::string& file)
    : effect_(particleEffects().get(file)), noise_(particleEffects().nextSeed() * 2654435761u) {
    if (!effect_->picture.empty()) texture_ = textures().get(effect_->picture);
    enableStep();
}

void Particles::reset() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    emitting_ = true;
}

void Particles::setPicture(const std::string& file) {
    texture_ = textures().get(file);
}

void Particles::step(float seconds) {
    if (emitting_) emit(seconds);
    if (particles_.empty()) {
        // The node goes only when emission has ended and the last particle is gone. Removal may
        // release the last reference to it, so the function returns without using its members
        // again.
        if (!emitting_ && removesItself_) removeFromParent();
        return;
    }
    const Vec2 pull = effect_->gravity * (magnification() * seconds);
    // An exponential makes drag independent of the step length: two half steps keep the same share
    // of speed as one whole step. A drag of 2 over 0.5 seconds keeps about 0.37.
    const float keptSpeed = std::exp(-effect_->drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + pull;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::emit(float seconds) {
    if (!effect_->isEndless()) {
        // The last step is cut to the time left: with a duration of 1 and 0.9 elapsed, a step of
        // 0.25 emits for 0.1 only.
        seconds = std::min(seconds, effect_->duration - elapsed_);
        elapsed_ += seconds;
        emitting_ = elapsed_ < effect_->duration;
    }
    owed_ += effect_->rate * seconds;
    // The fraction is carried over: a rate of 30 at 60 steps a second owes 0.5 each step, and so
    // gives one particle every second step. The small addition counts a sum such as 0.995, just
    // short through rounding, as 1; the debt then turns slightly negative and evens out.
    const int due = static_cast<int>(owed_ + 0.01f);
    owed_ -= due;
    const Transform emitter = toParent();
    // Births that do not fit the capacity are lost, not postponed, since they have already been
    // taken off the debt.
    for (int born = 0; born < due && particleCount() < effect_->capacity; ++born) {
        particles_.push_back(newParticle(emitter));
    }
}

Particles::Particle Particles::newParticle(const Transform& emitter) {
    const ParticleEffect& effect = *effect_;
    const float heading = radians(pick(effect.direction));
    const float size = pick(effect.startSize);
    const Vec2 scatter{pick({-effect.area.x, effect.area.x}), pick({-effect.area.y, effect.area.y})};
    // The initialisers run in the order written, so a seed gives a repeatable sequence of picks.
    // The colour uses the random state that the spin's pick left behind.
    return {.position = emitter(effect.offset + scatter),
            .velocity = emitter.direction(Vec2{std::cos(heading), std::sin(heading)} * pick(effect.speed)),
            .age = 0,
            .life = pick(effect.life),
            .startSize = size * magnification(),
            .endSize = (effect.endSize ? pick(*effect.endSize) : size) * magnification(),
            .rotation = pick(effect.rotation),
            .spin = pick(effect.spin),
            .colour = effect.colours[(noise_ >> 16) % effect.colours.size()]};
}

void Particles::draw(Renderer& renderer, const Transform& toTarget) {
    const auto fromParent = toParent().inverse();
    if (!texture_ || !fromParent) return;
    // Particles are in the parent's space but toTarget starts from this node's own, so the node's
    // transform is undone first. Where it has no inverse, nothing is drawn.
    const Transform parentToTarget = toTarget * *fromParent;
    const Blend blend = effect_->additive ? Blend{BlendFactor::One, BlendFactor::One} : Blend{};

    for (const Particle& particle : particles_) {
        // The step has erased particles whose age reached their life, so the divisor is above zero
        // and the result stays below 1.
        const float lived = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, lived);
        Transform square =
            Transform::placing(particle.position, -particle.rotation - particle.spin * particle.age, {size, size});
        // Moves the origin back by half a side along the turned axes, so that the square's centre
        // lies on the particle's position.
        square.origin = square({-0.5f, -0.5f});
        Colour tint = particle.colour;
        // With an opacity of 0.8 and a fade of 0.25, a particle at 0.9 of its life has 0.1 left,
        // and gets 0.8 * 0.1 / 0.25 = 0.32. A fade of 0 never reaches the division.
        tint.alpha = Colour::byte(effect_->opacity * (1 - lived < effect_->fade ? (1 - lived) / effect_->fade : 1));
        renderer.draw(*texture_, texture_->bounds(), parentToTarget * square, {tint * colour(), blend});
    }
}

float Particles::magnification() const {
    // Sizes and gravity need one factor even if the axes differ or are mirrored: a scale of 2 by
    // -4 gives 3.
    return (std::abs(scale().x) + std::abs(scale().y)) / 2;
}

float Particles::pick(ParticleEffect::Range range) {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // The shift leaves 24 bits of a 32-bit state, which a float holds exactly, so the fraction
    // runs from 0 to just under 1.
    return std::lerp(range.least, range.most, static_cast<float>(noise_ >> 8) / (1 << 24));
}

}  // namespace engine

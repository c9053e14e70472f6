#pragma once

#include <string>

#include "engine/particles/ParticleEffect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter, running from the moment it is made. Its rotation turns the way that particles set off, and its scale
/// scales the whole effect; once born they live in the parent's space, and gravity is the parent's.
class Particles : public Node {
public:
    explicit Particles(const std::string& file);

    static std::shared_ptr<Particles> create(const std::string& file) { return std::make_shared<Particles>(file); }

    /// Ends emission; the living particles play out.
    void stop() { emitting_ = false; }
    /// Clears the particles and starts again.
    void reset();
    /// In place of the effect's own picture, for the living particles too.
    void setPicture(const std::string& file);
    void removeWhenFinished() { removesItself_ = true; }

    int particleCount() const { return std::ssize(particles_); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float startSize;
        float endSize;
        float rotation;
        float spin;
        Colour colour;
    };

    void step(float seconds) override;
    void draw(Renderer& renderer, const Transform& toTarget) override;
    void emit(float seconds);
    Particle newParticle(const Transform& emitter);
    float magnification() const;
    float pick(ParticleEffect::Range range);

    std::shared_ptr<const ParticleEffect> effect_;
    TexturePtr texture_;
    std::vector<Particle> particles_;
    std::uint32_t noise_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = true;
    bool removesItself_ = false;
};

}  // namespace engine

#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace physics {

using engine::Vec2;

inline constexpr float kUnitsPerMetre = 32;

inline b2Vec2 toMetres(Vec2 units) {
    return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}

inline Vec2 toUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * kUnitsPerMetre;
}

/// A simulation that runs while it is in the running scene. Its space is its own node space, in design units.
class World : public engine::Node {
public:
    static constexpr Vec2 kEarthGravity{0, -9.8f * kUnitsPerMetre};

    explicit World(Vec2 gravity = kEarthGravity);

    static std::shared_ptr<World> create(Vec2 gravity = kEarthGravity) { return std::make_shared<World>(gravity); }

    /// A body with no fixtures yet.
    b2Body* addBody(b2BodyType type, Vec2 position);
    /// A moving body that starts where `child` is and carries it along. Removing the child destroys the body.
    b2Body* addBodyCarrying(engine::Node* child);
    /// For joints, queries and contact listeners.
    b2World& simulation() { return simulation_; }

private:
    struct Rider {
        std::weak_ptr<engine::Node> node;
        b2Body* body;
    };

    void step(float seconds) override;
    void dropRemovedRiders();

    b2World simulation_;
    std::vector<Rider> riders_;
};

}  // namespace physics

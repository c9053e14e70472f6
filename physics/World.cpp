/*
 * Runs a Box2D simulation inside a scene node and moves child nodes along with their bodies. Each
 * step first destroys the bodies of departed children, then simulates, then copies positions and
 * angles back.
 */
#include "physics/World.h"

namespace physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

World::World(Vec2 gravity) : simulation_(toMetres(gravity)) {
    enableStep();
}

b2Body* World::addBody(b2BodyType type, Vec2 position) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = toMetres(position);
    return simulation_.CreateBody(&definition);
}

b2Body* World::addBodyCarrying(engine::Node* child) {
    b2Body* body = addBody(b2_dynamicBody, child->position());
    // The weak handle lets the child be freed while its body still waits for the next step to
    // remove it.
    riders_.push_back({engine::weakHandle(child), body});
    return body;
}

void World::step(float seconds) {
    // Must come first: the loop below uses each node without a null check, and a removed child
    // should not collide once more.
    dropRemovedRiders();
    simulation_.Step(seconds, kVelocityIterations, kPositionIterations);
    for (const auto& [handle, body] : riders_) {
        const auto node = handle.lock();
        node->setPosition(toUnits(body->GetPosition()));
        // Bodies turn anticlockwise, and nodes clockwise.
        node->setRotation(-body->GetAngle() / engine::radians(1));
    }
}

void World::dropRemovedRiders() {
    std::erase_if(riders_, [this](const Rider& rider) {
        const auto node = rider.node.lock();
        // A child that has moved to another parent counts as removed too.
        if (node && node->parent() == this) return false;
        simulation_.DestroyBody(rider.body);
        return true;
    });
}

}  // namespace physics

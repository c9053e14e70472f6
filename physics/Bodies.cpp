/*
 * Builds bodies in a World from a picture, a rectangle or a loaded shape. A sprite body is made in
 * two steps: the sprite joins the world and gets its position, then a body is created to carry it,
 * and last come the fixtures. Sizes are turned from design units into metres on the way.
 */
#include "physics/Bodies.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace physics {
namespace {

void attach(b2Body* body, const Fixture& fixture) {
    b2FixtureDef definition;
    // Both kinds of outline convert to b2Shape, so this points into the fixture without a copy.
    // CreateFixture clones the shape, which is why callers may pass a temporary.
    definition.shape = std::visit([](const b2Shape& outline) { return &outline; }, fixture.outline);
    definition.density = fixture.material.density;
    definition.friction = fixture.material.friction;
    definition.restitution = fixture.material.restitution;
    body->CreateFixture(&definition);
}

/// At least a unit each way: Box2D aborts on a box with no area, which a missing picture would give.
b2PolygonShape boxOutline(Vec2 size) {
    // SetAsBox takes half sizes. A wall of 640 by 0 counts as 640 by 1, so its halves are 320 / 32
    // = 10 and 0.5 / 32 = 0.015625 metres.
    const b2Vec2 half = toMetres(Vec2{std::max(size.x, 1.0f), std::max(size.y, 1.0f)} / 2);
    b2PolygonShape outline;
    outline.SetAsBox(half.x, half.y);
    return outline;
}

SpriteBody addSpriteBody(World& world, const std::string& picture, Vec2 position) {
    engine::Sprite* sprite = world.add(engine::Sprite::create(picture));
    // Must come before the body is made, which starts where the sprite is.
    sprite->setPosition(position);
    return {sprite, world.addBodyCarrying(sprite)};
}

}  // namespace

SpriteBody addBox(World& world, const std::string& picture, Vec2 position, const Material& material) {
    const SpriteBody box = addSpriteBody(world, picture, position);
    attach(box.body, {boxOutline(box.sprite->size()), material});
    return box;
}

b2Body* addWall(World& world, const engine::Rect& box, const Material& material) {
    b2Body* wall = world.addBody(b2_staticBody, box.centre());
    attach(wall, {boxOutline(box.size()), material});
    return wall;
}

SpriteBody addShapedBody(World& world, const Shapes& shapes, const std::string& name, const std::string& picture,
                         Vec2 position) {
    const auto shape = shapes.find(name);
    // Looked up before anything is added, so an unknown name leaves the world as it was and
    // returns two null pointers.
    if (shape == shapes.end()) {
        engine::logError("No physics shape \"{}\"", name);
        return {};
    }
    const SpriteBody shaped = addSpriteBody(world, picture, position);
    for (const Fixture& fixture : shape->second) attach(shaped.body, fixture);
    return shaped;
}

}  // namespace physics

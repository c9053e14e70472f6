#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "physics/Shapes.h"

// Ready-made bodies. Positions and sizes are design units.
namespace physics {

/// A moving body and the sprite that it carries. Both belong to the world.
struct SpriteBody {
    engine::Sprite* sprite = nullptr;
    b2Body* body = nullptr;
};

/// A box the size of the picture.
SpriteBody addBox(World& world, const std::string& picture, Vec2 position, const Material& material = {});
/// An unseen box that never moves. With no width or no height it is a line.
b2Body* addWall(World& world, const engine::Rect& box, const Material& material = {});
/// A body with the loaded shape of that name. An unknown name is logged, and adds nothing.
SpriteBody addShapedBody(World& world, const Shapes& shapes, const std::string& name, const std::string& picture,
                         Vec2 position);

}  // namespace physics

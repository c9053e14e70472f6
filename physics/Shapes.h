#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "physics/World.h"

namespace physics {

struct Material {
    /// Kilograms to the square metre.
    float density = 1;
    float friction = 0.3f;
    /// From 0, a dead stop, to 1, a full bounce.
    float restitution = 0;
};

struct Fixture {
    std::variant<b2PolygonShape, b2CircleShape> outline;
    Material material;
};

/// The fixtures of each body, by name.
using Shapes = std::map<std::string, std::vector<Fixture>>;

/// Reads a shape file from the assets. A missing or damaged one is one line in the log, and gives no shapes.
///
/// The file is a property list: an array of fixtures. Those that name the same body together make its shape.
///
///     <plist><array>
///       <dict>
///         <key>body</key><string>duck</string>
///         <key>polygon</key><array><real>-30</real><real>-20</real> ... </array>
///       </dict>
///       <dict>
///         <key>body</key><string>duck</string>
///         <key>circle</key><array><real>20</real><real>25</real><real>14</real></array>
///         <key>restitution</key><real>0.6</real>
///       </dict>
///     </array></plist>
///
/// A `circle` is x, y and radius. A `polygon` is x and y of three to eight corners, in any order: it is their convex
/// hull, so a hollow shape takes several. Both are in design units from the centre of the sprite, y upwards.
/// `density`, `friction` and `restitution` may be left out, and are never negative.
Shapes loadShapes(const std::string& file);

}  // namespace physics

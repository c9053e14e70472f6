/*
 * Reads a property list into Box2D outlines and materials, grouped by body name. Each fixture is
 * either a circle or a polygon, and its lengths are checked in design units before they become
 * metres. Whatever breaks a rule throws BadFile out of the parse, so one bad fixture costs the
 * whole file, and loadShapes then returns an empty map.
 */
#include "physics/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace physics {
namespace {

using engine::BadFile;
using engine::Property;

// Box2D aborts on a shape with next to no area, and floats lose small shapes that lie far out.
constexpr float kThinnest = 1;
// 2048 units are 64 metres. The limit holds for each coordinate by itself, not for the distance
// from the centre.
constexpr float kFarthest = 2048;

float readLength(const Property& numbers, std::size_t index) {
    const float length = numbers.item(index).number();
    if (std::abs(length) > kFarthest) throw BadFile("a shape is too large");
    return length;
}

b2Vec2 readPoint(const Property& numbers, std::size_t index) {
    return toMetres({readLength(numbers, index), readLength(numbers, index + 1)});
}

b2CircleShape readCircle(const Property& numbers) {
    const float radius = readLength(numbers, 2);
    // Also refuses negative radii, which readLength lets through. A radius of 14 passes and
    // becomes 14 / 32 = 0.4375 metres.
    if (radius < kThinnest) throw BadFile("a circle is too small");
    b2CircleShape circle;
    circle.m_p = readPoint(numbers, 0);
    circle.m_radius = radius / kUnitsPerMetre;
    return circle;
}

/// Whether some corner stands well clear of the line from the first corner to the one farthest from it.
bool hasArea(const std::vector<b2Vec2>& corners) {
    // Needs at least one corner; readPolygon has counted them by now.
    const b2Vec2 first = corners.front();
    b2Vec2 along = std::ranges::max(corners, {}, [first](b2Vec2 corner) { return b2Distance(first, corner); }) - first;
    // With a direction of length one, the cross product is the distance from the line in metres,
    // compared with 1 / 32. Corners (0, 0), (64, 0) and (32, 0.5) stray by half a unit and count
    // as flat. If all corners coincide, the direction stays zero and so does each distance.
    along.Normalize();
    return std::ranges::any_of(
        corners, [&](b2Vec2 corner) { return std::abs(b2Cross(along, corner - first)) >= kThinnest / kUnitsPerMetre; });
}

b2PolygonShape readPolygon(const Property& numbers) {
    std::vector<b2Vec2> corners;
    for (std::size_t index = 0; index < numbers.items().size(); index += 2)
        corners.push_back(readPoint(numbers, index));
    // Both this and the area test must come before Set, which does not report bad corners as an
    // error that could be caught.
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) throw BadFile("a polygon needs 3 to 8 corners");
    if (!hasArea(corners)) throw BadFile("a polygon is flat");
    b2PolygonShape polygon;
    // Set builds the convex hull, so the order of the corners does not matter and hollows are
    // filled in.
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

Material readMaterial(const Property& fixture) {
    Material material;
    // A key that is left out keeps the default from Material; one that is given replaces it and
    // must not be negative.
    const auto read = [&fixture](const char* key, float& value) {
        if (const Property* entry = fixture.find(key)) value = entry->number();
        if (value < 0) throw BadFile(fmt::format("\"{}\" is negative", key));
    };
    read("density", material.density);
    read("friction", material.friction);
    read("restitution", material.restitution);
    return material;
}

Fixture readFixture(const Property& fixture) {
    // If a fixture has both keys, the circle wins and the polygon is not read.
    if (const Property* circle = fixture.find("circle")) return {readCircle(*circle), readMaterial(fixture)};
    return {readPolygon(fixture["polygon"]), readMaterial(fixture)};
}

Shapes parseShapes(const std::string& xml) {
    const Property list = Property::parse(xml);
    Shapes shapes;
    // The first fixture of a body creates its list, and later ones join it in file order.
    for (const Property& fixture : list.items()) shapes[fixture["body"].text()].push_back(readFixture(fixture));
    // An empty list counts as a damaged file.
    if (shapes.empty()) throw BadFile("no fixtures");
    return shapes;
}

}  // namespace

Shapes loadShapes(const std::string& file) {
    return engine::files().load(file, parseShapes).value_or(Shapes{});
}

}  // namespace physics

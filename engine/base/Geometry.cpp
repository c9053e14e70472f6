/*
 * Does the arithmetic of points, boxes and affine maps in single precision, with a map's bounds
 * grown corner by corner through Rect::united.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// Boxes that do not meet give a result without area: x ranges 0 to 1 and 3 to 5 give min 3 and max
// 1.
Rect Rect::intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::united(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Transform Transform::placing(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(radians(degrees));
    const float cosine = std::cos(radians(degrees));
    // At 90 degrees with scale (2, 3), the axes are about (0, 2) and (-3, 0).
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 first = (*this)(rect.min);
    // Starting from a mapped corner, not a default Rect, keeps (0, 0) from being drawn into the
    // box.
    Rect box{first, first};
    for (Vec2 corner : {rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
        const Vec2 point = (*this)(corner);
        box = box.united({point, point});
    }
    return box;
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Turns away zero, subnormal, infinite and NaN determinants before anything is divided by
    // them.
    if (!std::isnormal(determinant)) return std::nullopt;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes first: scale 2 with origin (10, 0) inverts to scale 0.5 with origin
    // (-5, 0).
    result.origin = -result.direction(origin);
    return result;
}

}  // namespace engine

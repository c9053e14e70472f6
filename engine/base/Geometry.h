#pragma once

#include <optional>
#include <type_traits>

namespace engine {

/// A point, an offset, a size or a pair of scales. The origin is at the bottom left.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

float distance(Vec2 a, Vec2 b);
/// Exact at t = 1, however far apart the points are.
Vec2 lerp(Vec2 from, Vec2 to, float t);
float radians(float degrees);

/// An axis-aligned box, edges included.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect at(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr bool hasArea() const { return max.x > min.x && max.y > min.y; }

    /// A box with no area holds no point, though it still meets other boxes.
    constexpr bool contains(Vec2 point) const { return hasArea() && meets({point, point}); }
    constexpr bool meets(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
};

/// An affine map: (x, y) goes to xAxis * x + yAxis * y + origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Transform placing(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 direction(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    Rect bounds(const Rect& rect) const;
    /// None when the map flattens the plane.
    std::optional<Transform> inverse() const;
};

}  // namespace engine

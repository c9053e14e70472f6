/*
 * An 8-bit RGBA colour whose channels multiply as fractions of 255, so multiplying by opaque white
 * changes nothing.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    static constexpr Colour fromFractions(float red, float green, float blue, float alpha = 1) {
        return {byte(red), byte(green), byte(blue), byte(alpha)};
    }

    constexpr bool operator==(const Colour&) const = default;
    constexpr Colour operator*(Colour other) const {
        return {product(red, other.red), product(green, other.green), product(blue, other.blue),
                product(alpha, other.alpha)};
    }
    // Alpha is multiplied by 255 and so kept: {200, 100, 50, 128} becomes {100, 50, 25, 128}.
    constexpr Colour premultiplied() const { return *this * Colour{alpha, alpha, alpha, 255}; }

    static constexpr std::uint8_t byte(float fraction) {
        // Rounds to the nearest: 0.5 gives 256 / 2 = 128. NaN fails both comparisons and gives 0.
        return fraction >= 1 ? 255 : fraction > 0 ? static_cast<std::uint8_t>((fraction * 510 + 1) / 2) : 0;
    }

private:
    // Adding 127 rounds to the nearest, and 255 * b gives exactly b.
    static constexpr std::uint8_t product(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }
};

inline constexpr Colour kWhite{255, 255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0, 255};
inline constexpr Colour kTransparent{0, 0, 0, 0};

}  // namespace engine

#pragma once

#include <array>

#include "Classes/toolkit/Cats.h"

namespace game::lunch {

/// The cats are numbered by their chairs, from the left. They arrive from the right: cat 4 first.
inline constexpr int kCatCount = 4;

/// Numbered as the bubbles are; the first six are also the numbers of the tools that meet them.
enum class Request { Food = 1, Juice, Towel, SunCream, Cap, Umbrella, Swim, Chair };
inline constexpr int kRequestCount = 8;

enum class Posture { Away, Seated, Standing };

/// A chair, the cat that it is for, and how that cat gets there.
struct Seat {
    struct Place {
        Vec2 position;
        int z;
    };
    struct Walk {
        Vec2 from;
        Vec2 to;
        float seconds;
        int z;
    };
    struct Beat {
        float seconds;
        float scale;
    };

    Coat coat;
    bool isFlipped;
    Place chair;
    Place chairTowel;
    Vec2 home;
    float seatedScale;
    float standingScale;
    Walk walkIn;
    Vec2 bubble;
    std::array<Beat, 2> bubblePulse;
    float seatedIdleSeconds;
    float standingIdleSeconds;
};

// clang-format off
inline constexpr std::array<Seat, kCatCount> kSeats{{
    {.coat = kBlueCat, .isFlipped = true, .chair = {{250, 460}, 3}, .chairTowel = {{223, 504}, 4},
     .home = {302, 316}, .seatedScale = 0.45f, .standingScale = 0.605f, .walkIn = {{-310, 310}, {300, 340}, 0.8f, 4},
     .bubble = {270, 680}, .bubblePulse = {{{0.7f, 0.85f}, {0.5f, 1}}},
     .seatedIdleSeconds = 6, .standingIdleSeconds = 6},
    {.coat = kWhiteCat, .isFlipped = true, .chair = {{395, 495}, 2}, .chairTowel = {{370, 540}, 4},
     .home = {454, 368}, .seatedScale = 0.43f, .standingScale = 0.6f, .walkIn = {{-500, 340}, {450, 340}, 1.2f, 4},
     .bubble = {395, 680}, .bubblePulse = {{{0.7f, 1}, {0.6f, 0.8f}}},
     .seatedIdleSeconds = 5, .standingIdleSeconds = 5},
    {.coat = kBlackCat, .isFlipped = false, .chair = {{700, 500}, 3}, .chairTowel = {{730, 542}, 4},
     .home = {651, 367}, .seatedScale = 0.43f, .standingScale = 0.6f, .walkIn = {{1680, 340}, {650, 340}, 1.2f, 3},
     .bubble = {765, 680}, .bubblePulse = {{{0.65f, 1}, {0.6f, 0.85f}}},
     .seatedIdleSeconds = 5, .standingIdleSeconds = 6},
    {.coat = kBrownCat, .isFlipped = false, .chair = {{835, 470}, 3}, .chairTowel = {{860, 520}, 3},
     .home = {773, 344}, .seatedScale = 0.5f, .standingScale = 0.595f, .walkIn = {{1300, 340}, {680, 340}, 1.2f, 4},
     .bubble = {900, 640}, .bubblePulse = {{{0.6f, 0.8f}, {0.5f, 1}}},
     .seatedIdleSeconds = 6, .standingIdleSeconds = 5},
}};
// clang-format on

/// A target for a box to meet, by its bottom-left corner.
constexpr Rect square(Vec2 corner, float side) {
    return Rect::at(corner, {side, side});
}

}  // namespace game::lunch

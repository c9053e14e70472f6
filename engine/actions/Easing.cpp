#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

// Makes a back ease overshoot by a tenth of the way.
constexpr float kOvershoot = 1.70158f;

template <class Curve>
float mirrored(Curve curve, float t) {
    return 1 - curve(1 - t);
}

/// An inward curve over the first half, and its mirror image over the second.
template <class Curve>
float bothWays(Curve inward, float t) {
    return t < 0.5f ? inward(2 * t) / 2 : 1 - inward(2 - 2 * t) / 2;
}

float windUp(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float dampedSpring(float t, float period) {
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / period);
}

}  // namespace

Easing inOut(float rate) {
    return [rate](float t) { return bothWays([rate](float u) { return std::pow(u, rate); }, t); };
}

Easing elasticOut(float period) {
    return [period](float t) { return dampedSpring(t, period); };
}

Easing elasticInOut(float period) {
    return [period](float t) { return bothWays([period](float u) { return 1 - dampedSpring(1 - u, period); }, t); };
}

float backIn(float t) {
    return windUp(t, kOvershoot);
}

float backOut(float t) {
    return mirrored(backIn, t);
}

float backInOut(float t) {
    return bothWays([](float u) { return windUp(u, kOvershoot * 1.525f); }, t);
}

float bounceIn(float t) {
    return mirrored(bounceOut, t);
}

// A fall lasting one beat, then three bounces, each half as long as the one before.
float bounceOut(float t) {
    const float beats = t * 2.75f;
    const auto arc = [beats](float peak, float half) { return 1 - half * half + (beats - peak) * (beats - peak); };
    if (beats < 1) return arc(0, 1);
    if (beats < 2) return arc(1.5f, 0.5f);
    return beats < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float bounceInOut(float t) {
    return bothWays(bounceIn, t);
}

}  // namespace engine::ease

#pragma once

#include <functional>

namespace engine {

/// Maps the share of an action's time that has passed to the share of its way.
using Easing = std::function<float(float)>;

namespace ease {

Easing inOut(float rate);
Easing elasticOut(float period = 0.3f);
Easing elasticInOut(float period = 0.3f);

float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

}  // namespace ease
}  // namespace engine

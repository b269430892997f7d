// The easing curves, as plain functions so tests and other code can use them directly. Every
// curve maps 0 to 0 and 1 to 1 exactly.
#pragma once

namespace ov {

namespace tween {
inline constexpr float kDefaultElasticPeriod = 0.3f;
inline constexpr float kBackOvershoot = 1.70158f;
// Out: 2^(-10t) * sin((t - p/4) * 2pi / p) + 1.
float elasticEaseOut(float t, float period);
float elasticEaseIn(float t, float period);
float elasticEaseInOut(float t, float period);
// In: t^2 ((s + 1)t - s) with s = 1.70158; Out mirrors it; InOut uses s * 1.525.
float backEaseIn(float t);
float backEaseOut(float t);
float backEaseInOut(float t);
}  // namespace tween

}  // namespace ov

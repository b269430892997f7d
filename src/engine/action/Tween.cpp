/*
 * Reshapes a progress value between 0 and 1 into curves that can leave that range on the way. The
 * elastic ones are a sine scaled by a power of two, the back ones a cubic. Each In curve is its
 * Out curve turned round, 1 - Out(1 - t), and each InOut runs both shapes at half size, meeting at
 * 0.5.
 */
#include "engine/action/Tween.h"

#include <cmath>

namespace ov {

namespace tween {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
}

float elasticEaseOut(float t, float period) {
  // At t = 1 the formula can leave a remainder of up to 2^-10, so the ends are returned as they
  // are.
  if (t == 0.0f || t == 1.0f) return t;
  const float s = period / 4.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}

float elasticEaseIn(float t, float period) {
  if (t == 0.0f || t == 1.0f) return t;
  const float s = period / 4.0f;
  const float u = t - 1.0f;
  return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / period);
}

float elasticEaseInOut(float t, float period) {
  if (t == 0.0f || t == 1.0f) return t;
  const float s = period / 4.0f;
  const float u = t * 2.0f - 1.0f;
  if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / period);
  return std::pow(2.0f, -10.0f * u) * std::sin((u - s) * kTwoPi / period) * 0.5f + 1.0f;
}

float backEaseIn(float t) {
  if (t == 0.0f || t == 1.0f) return t;
  const float s = kBackOvershoot;
  // Dips below 0 first: t = 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
  return t * t * ((s + 1.0f) * t - s);
}

float backEaseOut(float t) {
  if (t == 0.0f || t == 1.0f) return t;
  const float s = kBackOvershoot;
  const float u = t - 1.0f;
  return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

float backEaseInOut(float t) {
  if (t == 0.0f || t == 1.0f) return t;
  const float s = kBackOvershoot * 1.525f;
  const float u = t * 2.0f;
  if (u < 1.0f) return (u * u * ((s + 1.0f) * u - s)) / 2.0f;
  const float v = u - 2.0f;
  return (v * v * ((s + 1.0f) * v + s)) / 2.0f + 1.0f;
}

}  // namespace tween

}  // namespace ov

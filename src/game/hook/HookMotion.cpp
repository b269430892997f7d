// The hook's motion rules, in the precision the replays and the level tuning rely on.
#include "game/hook/HookMotion.h"

#include <cmath>
#include <numbers>

// Works out swing, rope length and claw offset as plain arithmetic; nothing is kept between calls,
// so the caller stores each result and passes it in again.
HookMotion::Swing HookMotion::swing(Swing now, float dt) {
  if (now.forward) {
    if (now.angle >= kSwingLimit) {
      now.forward = false;
    } else {
      now.angle += kSwingSpeed * dt;
    }
  } else if (now.angle <= -kSwingLimit) {
    now.forward = true;
  } else {
    now.angle -= kSwingSpeed * dt;
  }
  return now;
}

float HookMotion::weightFactor(float loadWeight) {
  return 300.0f / (loadWeight + 200.0f) - 0.5f;
}

float HookMotion::ropeLength(float length, float loadWeight, float powerRate, float windowHeight,
                             float dt, bool outwards) {
  const double share = outwards ? kRopeSpeedShare : -kRopeSpeedShare;
  // With a 600-point window, power rate 1 and an empty claw, half a second moves the rope 60
  // points.
  const double step = static_cast<double>(weightFactor(loadWeight)) *
                      (static_cast<double>(powerRate * windowHeight) * share * dt);
  return static_cast<float>(length + step);
}

ov::Vec2 HookMotion::clawOffset(float angle, float length) {
  const double radians = angle * std::numbers::pi / 180.0;
  // At 90 degrees and length 100 the claw sits at about (-100, 0).
  return ov::Vec2(static_cast<float>(-std::sin(radians) * length),
                  static_cast<float>(-std::cos(radians) * length));
}

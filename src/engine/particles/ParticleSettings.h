// Everything that shapes a gravity-mode particle system. Each "...Var" field is a variance: a
// particle draws value + variance x r with r uniform in [-1, 1]. Angles are degrees, times
// seconds, distances points, colours 0..1 per channel.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace ov {

struct ParticleSettings {
  static constexpr float kDurationInfinity = -1.0f;
  static constexpr float kStartSizeEqualToEndSize = -1.0f;
  static constexpr float kStartSpinEqualToEndSpin = -1000000.0f;

  int totalParticles = 100;            // most particles alive at once
  float duration = kDurationInfinity;  // seconds of emission; kDurationInfinity: forever
  float emissionRate = 0.0f;           // particles per second; 0 emits nothing

  Vec2 gravity{0.0f, 0.0f};                         // points / s^2, the same for every particle
  float speed = 0.0f, speedVar = 0.0f;              // points / s at birth
  float radialAccel = 0.0f, radialAccelVar = 0.0f;  // points / s^2 away from the emitter
  float tangentialAccel = 0.0f, tangentialAccelVar = 0.0f;  // points / s^2, counter-clockwise
  float angle = 0.0f, angleVar = 0.0f;  // direction at birth, counter-clockwise from +x

  Vec2 sourcePosition{0.0f, 0.0f};  // birth place relative to the node's position
  Vec2 positionVar{0.0f, 0.0f};     // per axis

  float life = 1.0f, lifeVar = 0.0f;  // seconds; never below 0

  float startSize = 10.0f, startSizeVar = 0.0f;  // points across the particle's square
  float endSize = kStartSizeEqualToEndSize, endSizeVar = 0.0f;

  float startSpin = 0.0f, startSpinVar = 0.0f;  // degrees clockwise
  float endSpin = kStartSpinEqualToEndSpin, endSpinVar = 0.0f;

  Color4F startColor{1.0f, 1.0f, 1.0f, 1.0f}, startColorVar{0.0f, 0.0f, 0.0f, 0.0f};
  Color4F endColor{1.0f, 1.0f, 1.0f, 0.0f}, endColorVar{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace ov

// The map-unlock burst the game presets: 500 particles for 0.1 s at 625 per second, living
// 0.8 +- 0.5 s, grey-to-faint colours with wide variance. Shared by the particle tests and the
// demo scene.
#pragma once

#include "engine/particles/ParticleSettings.h"

namespace ovtest {

inline ov::ParticleSettings unlockBurstSettings() {
  ov::ParticleSettings s;
  s.totalParticles = 500;
  s.duration = 0.1f;
  s.speed = 120;
  s.speedVar = 40;
  s.angle = 90;
  s.angleVar = 360;
  s.life = 0.8f;
  s.lifeVar = 0.5f;
  s.startSize = 20;
  s.startSizeVar = 10;
  s.endSize = ov::ParticleSettings::kStartSizeEqualToEndSize;
  s.emissionRate = 500 / 0.8f;
  s.startColor = {0.5f, 0.5f, 0.5f, 1.0f};
  s.startColorVar = {0.5f, 0.5f, 0.5f, 1.0f};
  s.endColor = {0.1f, 0.1f, 0.1f, 0.2f};
  s.endColorVar = {0.1f, 0.1f, 0.1f, 0.2f};
  return s;
}

}  // namespace ovtest

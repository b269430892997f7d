// The emission rate spreads the particles over one life, so a burst of 0.1 s emits a tenth of
// them and the sparks of one burst never outnumber the system's capacity.
#include "game/particles/BurstPreset.h"

#include <cstdint>

#include "engine/scene/Director.h"
#include "lib/options/CurrentOptions.h"
#include "lib/random/GameRandom.h"

namespace {

constexpr float kBurstSeconds = 0.1f;
constexpr float kAngle = 90.0f;
constexpr float kAngleVar = 360.0f;
constexpr ov::Color4F kStartColor{0.5f, 0.5f, 0.5f, 1.0f};
constexpr ov::Color4F kEndColor{0.1f, 0.1f, 0.1f, 0.2f};
// Calm effects keep a quarter of the sparks: the burst still says "well done", without a blaze.
constexpr int kCalmShare = 4;

int particleCount(const BurstPreset& preset) {
  if (!CurrentOptions::get().calmEffects) return preset.totalParticles;
  return preset.totalParticles > kCalmShare ? preset.totalParticles / kCalmShare : 1;
}

}  // namespace

bool initBurst(ov::ParticleSystemQuad& system, const BurstPreset& preset) {
  const int total = particleCount(preset);
  if (!system.initWithTotalParticles(total)) return false;
  ov::ParticleSettings& settings = system.settings();
  settings.duration = kBurstSeconds;
  settings.gravity = {0.0f, 0.0f};
  settings.speed = preset.speed;
  settings.speedVar = preset.speedVar;
  settings.radialAccel = settings.radialAccelVar = 0.0f;
  settings.tangentialAccel = settings.tangentialAccelVar = 0.0f;
  settings.angle = kAngle;
  settings.angleVar = kAngleVar;
  settings.positionVar = {0.0f, 0.0f};
  settings.life = preset.life;
  settings.lifeVar = preset.lifeVar;
  settings.startSize = preset.startSize;
  settings.startSizeVar = preset.startSizeVar;
  settings.endSize = ov::ParticleSettings::kStartSizeEqualToEndSize;
  settings.emissionRate = static_cast<float>(total) / preset.life;
  settings.startColor = settings.startColorVar = kStartColor;
  settings.endColor = settings.endColorVar = kEndColor;
  system.setBlendMode(ov::BlendMode::Additive);
  const ov::Size win = ov::Director::getInstance()->getWinSize();
  system.setPosition(0.5f * win.width, 0.5f * win.height);
  system.setSeed(static_cast<std::uint32_t>(GameRandom::rand()));
  return true;
}

// The two bursts: their presets, and that a burst emits once, burns out and goes.
#include <gtest/gtest.h>

#include "game/bars/LevelBarsFixture.h"
#include "game/particles/ParticleBijo.h"
#include "game/particles/ParticleMoreValue.h"
#include "lib/options/CurrentOptions.h"

namespace {

// Checks two particle bursts against tables of literal settings, then plays one out in a running
// level scene. The preset tests build a burst and compare its settings without stepping any
// frames. The last test adds a burst to the scene and steps time, so emission, burn-out and
// self-removal are seen through the particle count and the scene's child count.
class ParticleBurstTest : public barstest::LevelBarsFixture {};

// Holds just the numbers that differ between the bursts; what they share is written out as
// literals in expectPreset.
struct BurstCase {
  int total;
  float speed, speedVar;
  float life, lifeVar;
  float startSizeVar;
};

void expectPreset(const ov::ParticleSystemQuad& burst, const BurstCase& c) {
  const ov::ParticleSettings& s = burst.settings();
  EXPECT_EQ(s.totalParticles, c.total);
  EXPECT_FLOAT_EQ(s.duration, 0.1f);
  EXPECT_EQ(s.gravity, ov::Vec2(0.0f, 0.0f));
  EXPECT_EQ(s.speed, c.speed);
  EXPECT_EQ(s.speedVar, c.speedVar);
  EXPECT_EQ(s.radialAccel, 0.0f);
  EXPECT_EQ(s.tangentialAccel, 0.0f);
  EXPECT_EQ(s.angle, 90.0f);
  EXPECT_EQ(s.angleVar, 360.0f);
  EXPECT_EQ(s.life, c.life);
  EXPECT_EQ(s.lifeVar, c.lifeVar);
  EXPECT_EQ(s.startSize, 20.0f);
  EXPECT_EQ(s.startSizeVar, c.startSizeVar);
  EXPECT_EQ(s.endSize, ov::ParticleSettings::kStartSizeEqualToEndSize);
  // The rate follows from total and life: 500 / 0.8 gives 625 a second, 1500 / 1.0 gives 1500.
  EXPECT_FLOAT_EQ(s.emissionRate, static_cast<float>(c.total) / c.life);
  EXPECT_EQ(s.startColor, (ov::Color4F{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(s.startColorVar, (ov::Color4F{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(s.endColor, (ov::Color4F{0.1f, 0.1f, 0.1f, 0.2f}));
  EXPECT_EQ(s.endColorVar, (ov::Color4F{0.1f, 0.1f, 0.1f, 0.2f}));
  EXPECT_EQ(burst.getBlendMode(), ov::BlendMode::Additive);
  EXPECT_EQ(burst.getPosition(), ov::Vec2(568.0f, 320.0f));
}

TEST_F(ParticleBurstTest, PresetsMatchTheirTables) {
  enterLevel();
  ParticleBijo* bijo = ParticleBijo::create();
  ParticleMoreValue* moreValue = ParticleMoreValue::create();
  ASSERT_NE(bijo, nullptr);
  ASSERT_NE(moreValue, nullptr);
  expectPreset(*bijo, {500, 120.0f, 40.0f, 0.8f, 0.5f, 10.0f});
  expectPreset(*moreValue, {1500, 200.0f, 100.0f, 1.0f, 0.5f, 20.0f});
}

TEST_F(ParticleBurstTest, CalmEffectsKeepAQuarterOfTheSparksAtTheSamePace) {
  enterLevel();
  PlayerOptions calm;
  calm.calmEffects = true;
  CurrentOptions::install(calm);
  ParticleMoreValue* moreValue = ParticleMoreValue::create();
  ASSERT_NE(moreValue, nullptr);
  // A quarter of 1500 is 375, and with life still 1.0 the expected emission rate drops to 375 a
  // second as well.
  expectPreset(*moreValue, {375, 200.0f, 100.0f, 1.0f, 0.5f, 20.0f});
}

TEST_F(ParticleBurstTest, BurstEmitsForATenthOfASecondThenBurnsOutAndLeaves) {
  ov::Scene* scene = enterLevel();
  ParticleMoreValue* burst = ParticleMoreValue::create();
  ASSERT_NE(burst, nullptr);
  burst->setTextureFile("star3.png");
  // Without this the burnt-out burst would stay a child and the final count of 0 would fail.
  burst->setAutoRemoveOnFinish(true);
  scene->addChild(burst);
  steps(6);
  EXPECT_FALSE(burst->isActive());
  // 1500 a second for 0.1 s.
  EXPECT_NEAR(burst->getParticleCount(), 150, 2);
  // A spark lives at most 1.0 + 0.5 = 1.5 s, so 1.6 s outlasts the last one emitted.
  seconds(1.6f);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace

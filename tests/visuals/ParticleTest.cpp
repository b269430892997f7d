// Gravity-mode particles: emission counts and lifetimes of the burst presets with a fixed seed,
// motion under gravity and speed, the position types, blending and removal when finished.
#include <gtest/gtest.h>

#include "BurstSettings.h"
#include "VisualsTestSupport.h"
#include "engine/particles/ParticleSystemQuad.h"

namespace {

// One particle that never dies during the test, born at the emitter.
ov::ParticleSettings single() {
  ov::ParticleSettings s;
  s.totalParticles = 1;
  s.emissionRate = 1000;
  s.life = 100;
  return s;
}

class ParticleTest : public ovtest::VisualsTest {
 protected:
  void SetUp() override {
    VisualsTest::SetUp();
    scene_ = runScene();
  }
  ov::ParticleSystemQuad* add(const ov::ParticleSettings& settings, std::uint32_t seed = 7) {
    ov::ParticleSystemQuad* system = ov::ParticleSystemQuad::create(settings);
    system->setSeed(seed);
    system->setPosition(568, 320);
    scene_->addChild(system);
    return system;
  }
  // Centre of the first drawn particle, in world points.
  ov::Vec2 firstParticleCentre() {
    const auto& batches = drawFrame();
    if (batches.empty()) return {};
    const auto& v = batches[0].vertices;
    return (v[0].position + v[3].position) * 0.5f;
  }

  ov::Scene* scene_ = nullptr;
};

TEST_F(ParticleTest, BurstEmitsAtItsRateForItsDurationThenStops) {
  ov::ParticleSystemQuad* system = add(ovtest::unlockBurstSettings());
  steps(5);
  EXPECT_TRUE(system->isActive());
  steps(1);
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 62);  // 0.1 s x 625 per second
  steps(10);
  EXPECT_EQ(system->getParticleCount(), 62);
}

TEST_F(ParticleTest, ParticlesLiveTheirLifeWithinItsVariance) {
  ov::ParticleSystemQuad* system = add(ovtest::unlockBurstSettings());
  steps(17);  // 0.283 s: even the shortest life, 0.3 s, has not ended
  EXPECT_EQ(system->getParticleCount(), 62);
  steps(20);  // 0.617 s: the shorter lives are over
  EXPECT_GT(system->getParticleCount(), 0);
  EXPECT_LT(system->getParticleCount(), 62);
  steps(47);  // 1.4 s: past the last birth (0.1 s) plus the longest life (1.3 s)
  EXPECT_EQ(system->getParticleCount(), 0);
}

TEST_F(ParticleTest, FixedSeedRepeatsARunExactly) {
  auto run = [this](std::uint32_t seed) {
    scene_->removeAllChildren();
    add(ovtest::unlockBurstSettings(), seed);
    steps(20);
    return drawFrame().front().vertices;
  };
  const auto first = run(11);
  const auto again = run(11);
  const auto other = run(12);
  ASSERT_EQ(first.size(), again.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, again[i].position);
  EXPECT_FALSE(first.size() == other.size() && first[0].position == other[0].position);
}

TEST_F(ParticleTest, GravityAndSpeedMoveParticlesInPointsPerSecond) {
  struct Case {
    const char* what;
    ov::Vec2 gravity;
    float speed, angle;
    ov::Vec2 expectedAfterOneSecond;  // from the emitter
  };
  const Case cases[] = {
      // Velocity is updated before position, so 60 steps of 1/60 s fall 100 * 61 / 120.
      {"falling", {0, -100}, 0, 0, {0, -50.833f}},
      {"thrown up", {0, 0}, 100, 90, {0, 100}},
      {"thrown left", {0, 0}, 60, 180, {-60, 0}},
  };
  for (const Case& c : cases) {
    scene_->removeAllChildren();
    ov::ParticleSettings s = single();
    s.gravity = c.gravity;
    s.speed = c.speed;
    s.angle = c.angle;
    add(s);
    steps(60);
    const ov::Vec2 moved = firstParticleCentre() - ov::Vec2(568, 320);
    EXPECT_NEAR(moved.x, c.expectedAfterOneSecond.x, 0.05f) << c.what;
    EXPECT_NEAR(moved.y, c.expectedAfterOneSecond.y, 0.05f) << c.what;
  }
}

TEST_F(ParticleTest, FreeParticlesStayBehindAMovingEmitterAndGroupedOnesFollowIt) {
  struct Case {
    ov::ParticleSystemQuad::PositionType type;
    float expectedX;
  };
  const Case cases[] = {
      {ov::ParticleSystemQuad::PositionType::Free, 568},
      {ov::ParticleSystemQuad::PositionType::Grouped, 668},
  };
  for (const Case& c : cases) {
    scene_->removeAllChildren();
    ov::ParticleSystemQuad* system = add(single());
    system->setPositionType(c.type);
    steps(1);
    system->setPosition(668, 320);
    EXPECT_NEAR(firstParticleCentre().x, c.expectedX, 1e-3);
  }
}

TEST_F(ParticleTest, SystemDrawsAsOneAdditiveBatchOfItsTexture) {
  ov::ParticleSystemQuad* system = add(ovtest::unlockBurstSettings());
  system->setTextureFile("star3.png");
  system->setBlendMode(ov::BlendMode::Additive);
  steps(6);
  const auto& batches = drawFrame();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].blend, ov::BlendMode::Additive);
  EXPECT_EQ(batches[0].texture, system->getTexture());
  EXPECT_NE(system->getTexture(), nullptr);
  EXPECT_EQ(batches[0].vertices.size(), 62u * 4);
}

TEST_F(ParticleTest, FinishedSystemRemovesItselfWhenAsked) {
  ov::ParticleSystemQuad* kept = add(ovtest::unlockBurstSettings());
  ov::ParticleSystemQuad* removed = add(ovtest::unlockBurstSettings());
  removed->setAutoRemoveOnFinish(true);
  steps(90);
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
  EXPECT_EQ(scene_->getChildren().front(), kept);
  kept->resetSystem();
  steps(1);
  EXPECT_TRUE(kept->isActive());
  EXPECT_GT(kept->getParticleCount(), 0);
}

}  // namespace

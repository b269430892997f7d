// A particle system in gravity mode, each particle a textured square. The node's position is the
// emitter; particles are born at the emitter (plus the settings' source position and variance)
// and, by default (Free), stay where they were born in the world when the emitter moves.
// Drawn through Renderer::drawQuad with the system's blend mode, so one system is one batch.
// Subclasses preset it: call initWithTotalParticles(n) in init(), then fill settings().
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace ov {

class ParticleSystemQuad : public Node {
 public:
  enum class PositionType {
    Free,      // particles keep their world place when the emitter (or its parents) move
    Relative,  // particles follow the emitter's parent, not the emitter
    Grouped,   // particles move with the emitter
  };
  static constexpr int kMaxParticles = 10000;

  static ParticleSystemQuad* create(const ParticleSettings& settings);

  // Public for ov::create; use create() above.
  ParticleSystemQuad();
  // Default settings with 100 particles.
  bool init() override;
  // Default settings with the particle count.
  virtual bool initWithTotalParticles(int totalParticles);
  // The settings (their particle count clamped to 0..kMaxParticles); emitting, Free, alpha
  // blending, no texture (plain squares).
  bool init(const ParticleSettings& settings);

  // Read at every emission and step, so changes act on the next particles.
  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }

  // The whole texture; null draws plain squares.
  void setTexture(Texture* texture);
  // A loose picture through the texture cache (missing: logged once, plain squares).
  void setTextureFile(const std::string& fileName);
  // A piece of a sheet.
  void setSpriteFrame(SpriteFrame* frame);
  Texture* getTexture() const { return texture_.get(); }
  void setBlendMode(BlendMode blend) { blend_ = blend; }
  BlendMode getBlendMode() const { return blend_; }
  void setPositionType(PositionType type) { positionType_ = type; }
  PositionType getPositionType() const { return positionType_; }
  // When set, the system leaves its parent (with clean-up) once it has stopped emitting and
  // its last particle has died.
  void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  // Restarts the random source, so a run can be repeated exactly.
  void setSeed(std::uint32_t seed) { random_.seed(seed); }

  // Starts emitting again from no particles and no elapsed time.
  void resetSystem();
  // Stops emitting; living particles go on until their life ends.
  void stopSystem();
  bool isActive() const { return active_; }
  int getParticleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds of emission so far.
  float getElapsed() const { return elapsed_; }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

 private:
  struct Particle {
    Vec2 position;  // from the birth origin
    Vec2 origin;    // the emitter at birth, in the space the position type keeps
    Vec2 velocity;  // points / s
    float radialAccel = 0.0f, tangentialAccel = 0.0f;
    Color4F color, colorDelta;  // per second
    float size = 0.0f, sizeDelta = 0.0f;
    float rotation = 0.0f, rotationDelta = 0.0f;
    float timeToLive = 0.0f;
  };

  float randomMinus1To1();
  void emitParticle();
  void stepParticle(Particle& particle, float dt) const;
  // The emitter in the space the position type keeps.
  Vec2 currentOrigin() const;
  // Maps an origin kept in that space to the node's own space.
  AffineTransform originToLocal() const;

  ParticleSettings settings_;
  RefPtr<Texture> texture_;
  Vec2 texCoords_[4];  // bottom-left, bottom-right, top-left, top-right
  BlendMode blend_ = BlendMode::Alpha;
  PositionType positionType_ = PositionType::Free;
  bool autoRemoveOnFinish_ = false;
  bool active_ = true;
  float elapsed_ = 0.0f;
  float emitCounter_ = 0.0f;
  std::vector<Particle> particles_;
  std::mt19937 random_;
};

}  // namespace ov

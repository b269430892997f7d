// Each step first emits what the emission rate owes since the last step, then moves every
// particle, the newborn included, by the step's time: the same order the presets were tuned on.
#include "engine/particles/ParticleSystemQuad.h"

#include <algorithm>
#include <numbers>

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace ov {
namespace {

// Step sums of 1/60 s miss a duration by rounding; this much short still counts as done.
constexpr float kTimeTolerance = 1e-4f;

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

Color4F varied(const Color4F& base, const Color4F& variance, float r, float g, float b, float a) {
  return {clamp01(base.r + variance.r * r), clamp01(base.g + variance.g * g),
          clamp01(base.b + variance.b * b), clamp01(base.a + variance.a * a)};
}

float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

ParticleSystemQuad::ParticleSystemQuad() : random_(std::random_device{}()) {
  setTexture(nullptr);
}

ParticleSystemQuad* ParticleSystemQuad::create(const ParticleSettings& settings) {
  return ov::create<ParticleSystemQuad>(settings);
}

bool ParticleSystemQuad::init() {
  return initWithTotalParticles(ParticleSettings{}.totalParticles);
}

bool ParticleSystemQuad::initWithTotalParticles(int totalParticles) {
  ParticleSettings settings;
  settings.totalParticles = totalParticles;
  return init(settings);
}

bool ParticleSystemQuad::init(const ParticleSettings& settings) {
  if (!Node::init()) return false;
  settings_ = settings;
  particles_.reserve(
      static_cast<std::size_t>(std::clamp(settings.totalParticles, 0, kMaxParticles)));
  resetSystem();
  return true;
}

void ParticleSystemQuad::setTexture(Texture* texture) {
  texture_ = texture;
  texCoords_[0] = {0.0f, 1.0f};
  texCoords_[1] = {1.0f, 1.0f};
  texCoords_[2] = {0.0f, 0.0f};
  texCoords_[3] = {1.0f, 0.0f};
}

void ParticleSystemQuad::setTextureFile(const std::string& fileName) {
  setTexture(TextureCache::getInstance()->addImage(fileName));
}

void ParticleSystemQuad::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    setTexture(nullptr);
    return;
  }
  // The sprite's quad already knows where (and how turned) the frame sits in its sheet.
  RefPtr<Sprite> sprite(Sprite::createWithSpriteFrame(frame));
  texture_ = frame->getTexture();
  for (int i = 0; i < 4; ++i) texCoords_[i] = sprite->localQuad()[i].texCoord;
}

void ParticleSystemQuad::resetSystem() {
  active_ = true;
  elapsed_ = 0.0f;
  emitCounter_ = 0.0f;
  particles_.clear();
}

void ParticleSystemQuad::stopSystem() {
  active_ = false;
  elapsed_ = settings_.duration;
  emitCounter_ = 0.0f;
}

void ParticleSystemQuad::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystemQuad::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

float ParticleSystemQuad::randomMinus1To1() {
  return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_);
}

Vec2 ParticleSystemQuad::currentOrigin() const {
  switch (positionType_) {
    case PositionType::Free:
      return convertToWorldSpace(Vec2());
    case PositionType::Relative:
      return getPosition();
    case PositionType::Grouped:
      break;
  }
  return Vec2();
}

AffineTransform ParticleSystemQuad::originToLocal() const {
  switch (positionType_) {
    case PositionType::Free:
      return getWorldToNodeTransform();
    case PositionType::Relative:
      return getParentToNodeTransform();
    case PositionType::Grouped:
      break;
  }
  return AffineTransform::identity();
}

void ParticleSystemQuad::emitParticle() {
  const ParticleSettings& s = settings_;
  Particle p;
  p.timeToLive = std::max(0.0f, s.life + s.lifeVar * randomMinus1To1());
  p.origin = currentOrigin();
  p.position = {s.sourcePosition.x + s.positionVar.x * randomMinus1To1(),
                s.sourcePosition.y + s.positionVar.y * randomMinus1To1()};
  const float r1 = randomMinus1To1(), g1 = randomMinus1To1(), b1 = randomMinus1To1(),
              a1 = randomMinus1To1();
  p.color = varied(s.startColor, s.startColorVar, r1, g1, b1, a1);
  const float r2 = randomMinus1To1(), g2 = randomMinus1To1(), b2 = randomMinus1To1(),
              a2 = randomMinus1To1();
  const Color4F end = varied(s.endColor, s.endColorVar, r2, g2, b2, a2);
  const float perSecond = p.timeToLive > 0.0f ? 1.0f / p.timeToLive : 0.0f;
  p.colorDelta = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
                  (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond};

  p.size = std::max(0.0f, s.startSize + s.startSizeVar * randomMinus1To1());
  if (s.endSize != ParticleSettings::kStartSizeEqualToEndSize) {
    const float endSize = std::max(0.0f, s.endSize + s.endSizeVar * randomMinus1To1());
    p.sizeDelta = (endSize - p.size) * perSecond;
  }
  p.rotation = s.startSpin + s.startSpinVar * randomMinus1To1();
  if (s.endSpin != ParticleSettings::kStartSpinEqualToEndSpin) {
    const float endSpin = s.endSpin + s.endSpinVar * randomMinus1To1();
    p.rotationDelta = (endSpin - p.rotation) * perSecond;
  }

  const float direction = radians(s.angle + s.angleVar * randomMinus1To1());
  const float speed = s.speed + s.speedVar * randomMinus1To1();
  p.velocity = Vec2(std::cos(direction), std::sin(direction)) * speed;
  p.radialAccel = s.radialAccel + s.radialAccelVar * randomMinus1To1();
  p.tangentialAccel = s.tangentialAccel + s.tangentialAccelVar * randomMinus1To1();
  particles_.push_back(p);
}

void ParticleSystemQuad::stepParticle(Particle& p, float dt) const {
  const Vec2 radial = p.position.normalized();
  const Vec2 tangential(-radial.y, radial.x);
  const Vec2 acceleration =
      radial * p.radialAccel + tangential * p.tangentialAccel + settings_.gravity;
  p.velocity += acceleration * dt;
  p.position += p.velocity * dt;
  p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
             p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt};
  p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
  p.rotation += p.rotationDelta * dt;
}

void ParticleSystemQuad::update(float dt) {
  const int capacity = std::clamp(settings_.totalParticles, 0, kMaxParticles);
  if (active_ && settings_.emissionRate > 0.0f) {
    const float interval = 1.0f / settings_.emissionRate;
    if (getParticleCount() < capacity) emitCounter_ += dt;
    while (getParticleCount() < capacity && emitCounter_ >= interval) {
      emitParticle();
      emitCounter_ -= interval;
    }
    elapsed_ += dt;
    if (settings_.duration >= 0.0f && elapsed_ + kTimeTolerance >= settings_.duration) {
      stopSystem();
    }
  }
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive > 0.0f) {
      stepParticle(p, dt);
      ++i;
    } else {
      p = particles_.back();
      particles_.pop_back();
    }
  }
  if (!active_ && particles_.empty() && autoRemoveOnFinish_ && getParent()) {
    RefPtr<Node> keep(this);
    removeFromParent();
  }
}

void ParticleSystemQuad::draw(Renderer& renderer, const AffineTransform& worldTransform) {
  if (particles_.empty() || getDisplayedOpacity() == 0) return;
  const AffineTransform toLocal = originToLocal();
  const float opacity = static_cast<float>(getDisplayedOpacity()) / 255.0f;
  static constexpr Vec2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
  for (const Particle& p : particles_) {
    if (p.size <= 0.0f) continue;
    const Vec2 centre = toLocal.apply(p.origin) + p.position;
    const Color4B color = toColor4B({p.color.r, p.color.g, p.color.b, p.color.a * opacity});
    // Spin is clockwise, Vec2::rotated turns counter-clockwise.
    const float turn = -radians(p.rotation);
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
      const Vec2 corner = (kCorners[i] * p.size).rotated(turn);
      quad[i] = {worldTransform.apply(centre + corner), color, texCoords_[i]};
    }
    renderer.drawQuad(texture_.get(), blend_, quad);
  }
}

}  // namespace ov

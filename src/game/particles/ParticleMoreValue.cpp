// Faster, longer-lived and more varied in size than the bijou sparkle, so it fills the board.
#include "game/particles/ParticleMoreValue.h"

#include "game/particles/BurstPreset.h"

namespace {

constexpr BurstPreset kMoreValueBurst{.totalParticles = ParticleMoreValue::kTotalParticles,
                                      .speed = 200.0f,
                                      .speedVar = 100.0f,
                                      .life = 1.0f,
                                      .lifeVar = 0.5f,
                                      .startSize = 20.0f,
                                      .startSizeVar = 20.0f};

}  // namespace

ParticleMoreValue* ParticleMoreValue::create() {
  return ov::create<ParticleMoreValue>();
}

bool ParticleMoreValue::init() {
  return initBurst(*this, kMoreValueBurst);
}

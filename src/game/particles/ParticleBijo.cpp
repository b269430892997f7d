// Small and quick: it has to read inside one slot of the bijou panel.
#include "game/particles/ParticleBijo.h"

#include "game/particles/BurstPreset.h"

namespace {

constexpr BurstPreset kBijoBurst{.totalParticles = ParticleBijo::kTotalParticles,
                                 .speed = 120.0f,
                                 .speedVar = 40.0f,
                                 .life = 0.8f,
                                 .lifeVar = 0.5f,
                                 .startSize = 20.0f,
                                 .startSizeVar = 10.0f};

}  // namespace

ParticleBijo* ParticleBijo::create() {
  return ov::create<ParticleBijo>();
}

bool ParticleBijo::init() {
  return initBurst(*this, kBijoBurst);
}

// The sparkle over the top bar's bijou slots when the fourth bijou of a map opens the next map.
// The caller gives it its texture, its place and its removal when finished.
#pragma once

#include "engine/particles/ParticleSystemQuad.h"

class ParticleBijo : public ov::ParticleSystemQuad {
 public:
  static constexpr int kTotalParticles = 500;

  // A burst at the window centre, not yet textured.
  static ParticleBijo* create();
  bool init() override;
};

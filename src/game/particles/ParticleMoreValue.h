// The large burst the level end panel fires over a good result.
// The caller gives it its texture, its place and its removal when finished.
#pragma once

#include "engine/particles/ParticleSystemQuad.h"

class ParticleMoreValue : public ov::ParticleSystemQuad {
 public:
  static constexpr int kTotalParticles = 1500;

  // A burst at the window centre, not yet textured.
  static ParticleMoreValue* create();
  bool init() override;
};

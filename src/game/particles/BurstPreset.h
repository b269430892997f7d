// The settings the two celebration bursts share in shape: one short puff of additive sparks that
// fly out in every direction from the emitter, fade from a bright grey to a dim one and keep
// their size. Only the counts, speeds and lives differ between them.
#pragma once

#include "engine/particles/ParticleSystemQuad.h"

struct BurstPreset {
  int totalParticles = 0;
  float speed = 0.0f, speedVar = 0.0f;
  float life = 0.0f, lifeVar = 0.0f;
  float startSize = 0.0f, startSizeVar = 0.0f;
};

// Sets up the system as the preset says, at the window centre, with its sparks drawn from the
// game's seeded random source. False when the engine refuses the particle count.
bool initBurst(ov::ParticleSystemQuad& system, const BurstPreset& preset);

// The drawing kit in one include: palette, paths, shading, materials, text and seeded randomness
// for the game's single warm cartoon style. Art modules include this and the writers.
#pragma once

#include "core/Color.h"
#include "core/Materials.h"
#include "core/Paths.h"
#include "core/Rng.h"
#include "core/Shading.h"
#include "core/Text.h"

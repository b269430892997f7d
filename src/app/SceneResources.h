// What each screen puts into the sprite-frame and texture caches when it is built and takes out
// again when it is destroyed. The common sheet and backdrop are loaded by the start-up and menu
// screens and never taken out: every later screen draws from them.
#pragma once

#include "app/SceneId.h"

class SceneResources {
 public:
  SceneResources() = delete;

  // Adds the frames files and pictures the screen loads when it is built. A file already cached
  // is not loaded again; a missing one is logged once by the caches and skipped.
  static void load(SceneId scene);
  // Takes out the frames files and pictures the screen releases when it is destroyed.
  static void release(SceneId scene);
};

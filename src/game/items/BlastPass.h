// The play field's pass over its live explosions, once per frame: finished bombs are taken away,
// and every destroying bomb not yet applied destroys the valuables and animals it reaches. An
// explosive it reaches goes off at once as a new destroying bomb, so a chain of explosives
// clears within the same frame.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"

class Animal;
class Bomb;
class ValuableThing;

class BlastPass {
 public:
  // Makes a destroying explosion at (x, y) and appends it to the bombs list being walked.
  using AddBomb = std::function<void(bool destroying, float x, float y)>;

  BlastPass() = delete;

  // Walks `bombs` by index, re-reading its length, so bombs that addABomb appends are applied
  // in the same call. Destroyed items and finished bombs leave their lists and their parents
  // (with clean-up). Items a hook holds (onMap clear) are not on the field and are spared.
  static void run(std::vector<ov::RefPtr<Bomb>>& bombs,
                  std::vector<ov::RefPtr<ValuableThing>>& valuables,
                  std::vector<ov::RefPtr<Animal>>& animals, const AddBomb& addABomb);
};

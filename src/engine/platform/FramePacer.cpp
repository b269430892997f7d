/*
 * Banks the clock time that passes between calls and pays it out in whole intervals, carrying the
 * remainder over.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace ov {

unsigned FramePacer::stepsDue(double now, double interval) {
  if (fresh_) {
    fresh_ = false;
    last_ = now;
    owed_ = 0.0;
    return 1;
  }
  owed_ = std::min(owed_ + (now - last_), kMaxStepsPerFrame * interval);
  last_ = now;
  unsigned steps = 0;
  // With an interval of 0.1 a step runs once 0.075 is owed, which leaves owed_ at -0.025.
  while (steps < kMaxStepsPerFrame && owed_ >= interval * (1.0 - kEarlyFraction)) {
    owed_ -= interval;
    ++steps;
  }
  return steps;
}

double FramePacer::secondsUntilDue(double now, double interval) const {
  if (fresh_) return 0.0;
  return std::max(0.0, interval * (1.0 - kEarlyFraction) - (owed_ + (now - last_)));
}

}  // namespace ov

// Per-frame and timed callbacks. Each schedule belongs to a target (normally a node) and pauses
// with it. A tick runs the update schedules in priority order (lower first; equal priorities in
// the order they were scheduled), then the keyed timers in the order they were scheduled.
// Schedules added during a tick start with the next tick, and anything may be unscheduled from
// inside a callback (including the callback's own schedule and its target).
//
// Timing is exact: time is accumulated in double precision and a timer fires on the tick whose
// accumulated time reaches its due time (within kTimeEpsilon), carrying the remainder over.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Timing.h"

namespace ov {

// Repeat count meaning "until unscheduled".
inline constexpr unsigned kRepeatForever = UINT_MAX - 1;

class Scheduler {
 public:
  static constexpr int PRIORITY_SYSTEM = INT_MIN;  // the action manager ticks first
  using Callback = std::function<void(float)>;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // One update schedule per target; scheduling again replaces it. dt is the frame's dt.
  void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
  void unscheduleUpdate(const void* target);

  // A keyed timer: interval 0 = every tick; repeat n = n + 1 calls (kRepeatForever: forever);
  // delay before the first call (0: the first call comes after one interval). The callback gets
  // the interval (or the elapsed time for every-tick timers). A key scheduled again for the
  // same target replaces the old timer. `paused` sets the target's paused state.
  void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                bool paused, const std::string& key);
  // Safe from inside any callback, including the timer's own; a missing key does nothing.
  void unschedule(const std::string& key, const void* target);
  bool isScheduled(const std::string& key, const void* target) const;

  // Update schedule and timers of the target.
  void unscheduleAllForTarget(const void* target);

  // A paused target's update and timers hold without losing time. The state is kept per target
  // whether or not it has schedules yet; scheduling with `paused` overwrites it.
  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  // One tick of dt seconds.
  void update(float dt);

 private:
  struct UpdateEntry;
  struct Timer;

  void purgeDead();
  Timer* findTimer(const std::string& key, const void* target) const;

  std::vector<std::unique_ptr<UpdateEntry>> updates_;  // sorted by priority, stable
  std::vector<std::unique_ptr<Timer>> timers_;         // in the order scheduled
  std::unordered_set<const void*> pausedTargets_;
  bool ticking_ = false;
  bool needsPurge_ = false;
};

}  // namespace ov

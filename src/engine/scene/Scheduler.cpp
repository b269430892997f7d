#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>

namespace ov {

struct Scheduler::UpdateEntry {
  const void* target = nullptr;
  int priority = 0;
  Callback callback;
  bool dead = false;
  bool fresh = false;  // added during the current tick
};

struct Scheduler::Timer {
  const void* target = nullptr;
  std::string key;
  Callback callback;
  double interval = 0.0;
  double delay = 0.0;
  unsigned repeat = 0;
  bool forever = false;
  bool useDelay = false;
  double elapsed = 0.0;
  unsigned timesExecuted = 0;
  bool dead = false;
  bool fresh = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback) {
  unscheduleUpdate(target);
  if (paused) {
    pauseTarget(target);
  } else {
    resumeTarget(target);
  }
  auto entry = std::make_unique<UpdateEntry>();
  entry->target = target;
  entry->priority = priority;
  entry->callback = std::move(callback);
  entry->fresh = ticking_;
  // After every live entry of the same or lower priority: equal priorities keep their order.
  auto pos = std::upper_bound(
      updates_.begin(), updates_.end(), priority,
      [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
  updates_.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
  for (auto& entry : updates_) {
    if (entry->target == target && !entry->dead) {
      entry->dead = true;
      needsPurge_ = true;
    }
  }
  if (!ticking_) purgeDead();
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
  for (const auto& timer : timers_) {
    if (!timer->dead && timer->target == target && timer->key == key) return timer.get();
  }
  return nullptr;
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
  if (paused) {
    pauseTarget(target);
  } else {
    resumeTarget(target);
  }
  auto timer = std::make_unique<Timer>();
  timer->target = target;
  timer->key = key;
  timer->callback = std::move(callback);
  timer->interval = interval > 0.0f ? interval : 0.0;
  timer->delay = delay > 0.0f ? delay : 0.0;
  timer->useDelay = delay > 0.0f;
  timer->repeat = repeat;
  timer->forever = repeat == kRepeatForever;
  timer->fresh = ticking_;
  // Scheduling a key again replaces the timer in its place, so the order of timers stays put.
  for (auto& existing : timers_) {
    if (!existing->dead && existing->target == target && existing->key == key) {
      if (ticking_) {
        existing->dead = true;
        needsPurge_ = true;
        break;
      }
      // The old timer dies after the list is consistent again (see purgeDead).
      std::unique_ptr<Timer> replaced = std::exchange(existing, std::move(timer));
      return;
    }
  }
  timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  if (Timer* timer = findTimer(key, target)) {
    timer->dead = true;
    needsPurge_ = true;
    if (!ticking_) purgeDead();
  }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  for (auto& timer : timers_) {
    if (timer->target == target) timer->dead = true;
  }
  for (auto& entry : updates_) {
    if (entry->target == target) entry->dead = true;
  }
  pausedTargets_.erase(target);
  needsPurge_ = true;
  if (!ticking_) purgeDead();
}

void Scheduler::pauseTarget(const void* target) {
  pausedTargets_.insert(target);
}
void Scheduler::resumeTarget(const void* target) {
  pausedTargets_.erase(target);
}
bool Scheduler::isTargetPaused(const void* target) const {
  return pausedTargets_.count(target) != 0;
}

void Scheduler::purgeDead() {
  if (!needsPurge_) return;
  needsPurge_ = false;
  // Dead entries leave the lists first and are destroyed afterwards: destroying a callback may
  // destroy what it captured, whose destructor may unschedule (and so come back in here).
  std::vector<std::unique_ptr<UpdateEntry>> deadUpdates;
  std::vector<std::unique_ptr<Timer>> deadTimers;
  for (auto& entry : updates_) {
    if (entry->dead) deadUpdates.push_back(std::move(entry));
  }
  for (auto& timer : timers_) {
    if (timer->dead) deadTimers.push_back(std::move(timer));
  }
  std::erase(updates_, nullptr);
  std::erase(timers_, nullptr);
}

void Scheduler::update(float dt) {
  ticking_ = true;
  // Entries stay allocated until the purge after the tick, so the snapshots stay valid even
  // when callbacks unschedule (and the vectors may grow: snapshots are taken by pointer).
  std::vector<UpdateEntry*> updates;
  updates.reserve(updates_.size());
  for (auto& entry : updates_) updates.push_back(entry.get());
  for (UpdateEntry* entry : updates) {
    if (entry->dead || entry->fresh || isTargetPaused(entry->target)) continue;
    Callback callback = entry->callback;  // the callback may replace its own schedule
    callback(dt);
  }

  std::vector<Timer*> timers;
  timers.reserve(timers_.size());
  for (auto& timer : timers_) timers.push_back(timer.get());
  for (Timer* timer : timers) {
    if (timer->dead || timer->fresh || isTargetPaused(timer->target)) continue;
    timer->elapsed += dt;
    auto fire = [&](double sliceDt) {
      Callback callback = timer->callback;
      callback(static_cast<float>(sliceDt));
      ++timer->timesExecuted;
      if (!timer->forever && timer->timesExecuted > timer->repeat) {
        timer->dead = true;
        needsPurge_ = true;
      }
    };
    if (timer->useDelay) {
      if (timer->elapsed < timer->delay - kTimeEpsilon) continue;
      timer->elapsed -= timer->delay;
      timer->useDelay = false;
      fire(timer->delay);
      // An every-tick timer has had its call for this tick.
      if (timer->dead || timer->interval <= 0.0) continue;
    }
    if (timer->interval <= 0.0) {
      // Every tick: once per tick, handed the time since the last call.
      const double slice = timer->elapsed;
      timer->elapsed = 0.0;
      fire(slice);
      continue;
    }
    // Several calls in one long tick are allowed; the remainder carries over.
    while (!timer->dead && timer->elapsed >= timer->interval - kTimeEpsilon) {
      timer->elapsed -= timer->interval;
      fire(timer->interval);
      if (isTargetPaused(timer->target)) break;
    }
  }

  ticking_ = false;
  for (auto& entry : updates_) entry->fresh = false;
  for (auto& timer : timers_) timer->fresh = false;
  purgeDead();
}

}  // namespace ov

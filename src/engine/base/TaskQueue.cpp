/*
 * Guards the task list with a mutex that is released before the tasks run, so a task may call
 * post() or clear() without deadlock.
 */
#include "engine/base/TaskQueue.h"

namespace ov {

void TaskQueue::post(Task task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void TaskQueue::runPending() {
  std::vector<Task> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
  }
  for (Task& task : batch) task();
}

void TaskQueue::clear() {
  // Declared before the lock so that it is destroyed after the unlock: destructors of captured
  // objects may use the queue.
  std::vector<Task> dropped;
  std::lock_guard lock(mutex_);
  dropped.swap(tasks_);
}

bool TaskQueue::empty() const {
  std::lock_guard lock(mutex_);
  return tasks_.empty();
}

}  // namespace ov

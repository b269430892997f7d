// A queue of work for the main thread. Any thread may post; the director runs what was posted
// once per frame, on the main thread, in the order it arrived.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace ov {

class TaskQueue {
 public:
  using Task = std::function<void()>;

  // Thread-safe. The task runs at the next runPending() on the main thread.
  void post(Task task);

  // Runs every task posted before this call. Tasks posted while it runs wait for the next call,
  // so a task that posts again cannot stall the frame.
  void runPending();

  // Drops every waiting task without running it (shutdown).
  void clear();

  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace ov

// The main-thread task queue: tasks posted from any thread run in order on the next runPending.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/base/TaskQueue.h"

namespace {

TEST(TaskQueueTest, RunsTasksFromOtherThreadsInArrivalOrderOnRunPending) {
  ov::TaskQueue queue;
  std::vector<int> ran;
  std::thread poster([&] {
    for (int i = 0; i < 3; ++i) queue.post([&ran, i] { ran.push_back(i); });
  });
  poster.join();
  EXPECT_TRUE(ran.empty());
  queue.runPending();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(queue.empty());
}

TEST(TaskQueueTest, TaskPostedWhileRunningWaitsForTheNextFrame) {
  ov::TaskQueue queue;
  int runs = 0;
  queue.post([&] {
    ++runs;
    queue.post([&] { ++runs; });
  });
  queue.runPending();
  EXPECT_EQ(runs, 1);
  queue.runPending();
  EXPECT_EQ(runs, 2);
}

}  // namespace

// The workshop's judge on the desktop: this program run again as "level --code CODE --progress"
// in a child process, which a worker thread watches and reads game by game. The game code keeps
// process-wide singletons on one thread, so its games cannot run beside the editor in this
// process; the frames only ever take a lock for a copy of what was read.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "ui/workshop/LevelJudge.h"

class DesktopJudge : public LevelJudge {
 public:
  // `program` is this program's own file; `resources` the folder it was told to find its
  // resources in, or empty.
  DesktopJudge(std::string program, std::string resources);
  // Ends the child of the level being judged and waits for the worker.
  ~DesktopJudge() override;
  DesktopJudge(const DesktopJudge&) = delete;
  DesktopJudge& operator=(const DesktopJudge&) = delete;

  void judge(const WorkshopLevel& level) override;
  Progress progress() override;

  // Installs a factory of desktop judges for the workshop.
  static void install(const std::string& resources);

 private:
  void stop();
  void watch(const std::string& code);

  std::string program_;
  std::string resources_;
  std::mutex mutex_;
  Progress progress_;
  std::thread worker_;
  std::atomic<pid_t> child_{-1};
  std::atomic<bool> stopping_{false};
};

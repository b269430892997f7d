// The judge of the level being edited: plays it in the background with the player model, as
// "orevault level --code" does, while the editor keeps drawing its frames. The host supplies how
// (a child program watched by a worker thread on the desktop, a worker in the browser); with none
// installed the editor shows no fairness figures.
#pragma once

#include <functional>
#include <memory>

#include "game/workshop/FairnessReport.h"
#include "game/workshop/WorkshopLevel.h"

class LevelJudge {
 public:
  struct Progress {
    FairnessReport report;
    int played = 0;
    int expected = 0;
    bool done = false;
    bool failed = false;  // the games could not be played
  };

  virtual ~LevelJudge() = default;
  // Starts judging `level`, dropping whatever was being judged.
  virtual void judge(const WorkshopLevel& level) = 0;
  // What is known now; called on the main thread once a frame, so it must not wait.
  virtual Progress progress() = 0;

  using Factory = std::function<std::unique_ptr<LevelJudge>()>;
  static void install(Factory factory);
  // A new judge from the installed factory; null when none is installed.
  static std::unique_ptr<LevelJudge> make();
};

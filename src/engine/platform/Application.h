// The desktop program: SDL start-up, the window, the 60 Hz main loop that steps the director,
// input and window events, and the automation options (frames, screenshots, scripts, stats).
#pragma once

#include <memory>

#include "engine/platform/ApplicationDelegate.h"
#include "engine/platform/LaunchOptions.h"

namespace ov {

class Window;

class Application {
 public:
  // Exit codes of run().
  static constexpr int kExitOk = 0;
  // start-up failed, a screenshot was not written or the recording was cut short
  static constexpr int kExitFailure = 1;
  static constexpr int kExitUsage = 2;  // bad command line or input script

  // The application the program made (there is one); null before it exists and after it ends.
  static Application* getInstance();

  explicit Application(LaunchOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Opens the window, launches the delegate and loops until the window closes, the director
  // asks to end, the script quits or the requested frames have run. Returns an exit code. In a
  // web page it returns once the frames are handed to the browser (with kExitOk): the delegate
  // must outlive the call then.
  int run(ApplicationDelegate& delegate);

  // The options the program was started with, for the game's launch sequence.
  const LaunchOptions& launchOptions() const { return options_; }
  // Null before run() opened it.
  Window* window() const { return window_.get(); }

 private:
  class Loop;

  // Ends the run: the loop, the director, the caches, the window and SDL, in that order.
  void finish(int exitCode);

  LaunchOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Loop> loop_;
  int exitCode_ = kExitOk;
};

}  // namespace ov

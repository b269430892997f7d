// What runs the main loop's frames. A desktop program runs them in a loop of its own, paced by
// the clock; a web page runs one whenever the browser hands it an animation frame, and never
// blocks. Either way a frame steps the game as many fixed intervals as the wall clock has moved
// on since the last (a FramePacer counts them), so game time keeps real time at any display
// rate. The build picks one driver: FrameDriver.cpp for programs, web/ for the browser.
#pragma once

#include <functional>

namespace ov {

class FrameSource {
 public:
  enum class Outcome {
    Ran,     // the frame was stepped and drawn
    Asleep,  // in the background: events were read, nothing was stepped or drawn
    Done,    // the loop has ended
  };

  virtual ~FrameSource() = default;
  // One pass of the loop: reads the events and, unless asleep or done, steps the game the given
  // number of fixed intervals (at least one) and draws the last of them.
  virtual Outcome runFrame(unsigned steps) = 0;
  // The game time one step stands for, in seconds.
  virtual double frameInterval() const = 0;
  // Whether steps follow the wall clock (headless runs go one step a frame, as fast as they can).
  virtual bool pacedByClock() const = 0;
};

// Runs the source's frames until one reports Done, then calls finished once. A program's driver
// returns after that; the browser's returns at once and runs the frames afterwards, so what the
// source and finished use must outlive the call.
void driveFrames(FrameSource& source, std::function<void()> finished);

}  // namespace ov

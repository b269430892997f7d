// What runs the main loop's frames. A desktop program runs them in a loop of its own, paced by
// the clock; a web page runs one whenever the browser hands it an animation frame, and never
// blocks. The build picks one driver: FrameDriver.cpp for programs, web/ for the browser.
#pragma once

#include <functional>

namespace ov {

class FrameSource {
 public:
  enum class Outcome {
    Ran,     // a frame was stepped and drawn
    Asleep,  // in the background: events were read, nothing was stepped or drawn
    Done,    // the loop has ended
  };

  virtual ~FrameSource() = default;
  // One pass of the loop: reads the events and, unless asleep or done, steps and draws a frame.
  virtual Outcome runFrame() = 0;
  // The game time one frame stands for, in seconds.
  virtual double frameInterval() const = 0;
  // Whether frames follow the wall clock (headless runs go as fast as they can).
  virtual bool pacedByClock() const = 0;
};

// Runs the source's frames until one reports Done, then calls finished once. A program's driver
// returns after that; the browser's returns at once and runs the frames afterwards, so what the
// source and finished use must outlive the call.
void driveFrames(FrameSource& source, std::function<void()> finished);

}  // namespace ov

// Turns the wall clock into whole fixed steps of game time, so the game keeps real time on any
// display: a 44 Hz screen gets one step on some frames and two on others, a 144 Hz one none on
// some. The catch-up is bounded: a device too slow for the game's pace runs it slower instead of
// ever more steps per frame, and a stall (a debugger stop, a tab that was hidden) costs at most
// a few steps, never a minute of game at once.
#pragma once

namespace ov {

class FramePacer {
 public:
  // The most steps one frame runs; the time owed beyond them is let go.
  static constexpr unsigned kMaxStepsPerFrame = 4;
  // A step is due when its time is at most this part of an interval away, so that a display
  // running at the game's own rate, with its jitter, gets one step every frame.
  static constexpr double kEarlyFraction = 0.25;

  // The next call to stepsDue() starts pacing anew from its moment, with one step.
  void restart() { fresh_ = true; }

  // The steps of interval seconds due at now (seconds on a steady clock).
  unsigned stepsDue(double now, double interval);
  // Seconds from now until a step is due (0 when one is due already).
  double secondsUntilDue(double now, double interval) const;

 private:
  bool fresh_ = true;
  double last_ = 0.0;  // the clock at the last call
  double owed_ = 0.0;  // game time owed to the clock, in seconds (a little below 0 when ahead)
};

}  // namespace ov

// The program's own loop. Game time advances in fixed intervals whatever the wall clock does,
// so a run with --frames or --script is the same on every machine; a window's loop runs as many
// of them per frame as the clock asks for (a display slower than the game's rate presents fewer
// frames than there are steps) and sleeps while none is due.
#include "engine/platform/FrameDriver.h"

#include <SDL.h>

#include <cmath>

#include "engine/platform/FramePacer.h"

namespace ov {
namespace {

// How long a window in the background sleeps between looks at its events.
constexpr int kBackgroundWaitMs = 100;

double clockSeconds() {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

void driveFrames(FrameSource& source, std::function<void()> finished) {
  FramePacer pacer;
  for (;;) {
    unsigned steps = 1;
    if (source.pacedByClock()) {
      const double now = clockSeconds();
      steps = pacer.stepsDue(now, source.frameInterval());
      if (steps == 0) {
        const double wait = pacer.secondsUntilDue(now, source.frameInterval());
        SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000.0)));
        continue;
      }
    }
    const FrameSource::Outcome outcome = source.runFrame(steps);
    if (outcome == FrameSource::Outcome::Done) break;
    if (outcome == FrameSource::Outcome::Asleep) {
      // Game time stands still in the background: no catching up when the window is back.
      pacer.restart();
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
    }
  }
  finished();
}

}  // namespace ov

// The program's own loop: game time advances one fixed interval per frame whatever the wall
// clock does, so a run with --frames or --script is the same on every machine; only the
// sleeping between frames follows the clock.
#include "engine/platform/FrameDriver.h"

#include <SDL.h>

namespace ov {
namespace {

// A loop that fell this far behind the clock (a debugger stop, a slow disk) starts pacing anew
// instead of racing to catch up.
constexpr double kMaxLagSeconds = 0.25;
// How long a window in the background sleeps between looks at its events.
constexpr int kBackgroundWaitMs = 100;

}  // namespace

void driveFrames(FrameSource& source, std::function<void()> finished) {
  const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
  Uint64 paceStart = SDL_GetPerformanceCounter();
  unsigned pacedFrames = 0;
  for (;;) {
    const FrameSource::Outcome outcome = source.runFrame();
    if (outcome == FrameSource::Outcome::Done) break;
    if (outcome == FrameSource::Outcome::Asleep) {
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
      continue;
    }
    if (!source.pacedByClock()) continue;
    ++pacedFrames;
    const double due = pacedFrames * source.frameInterval();
    const double now = double(SDL_GetPerformanceCounter() - paceStart) / ticksPerSecond;
    if (now - due > kMaxLagSeconds) {
      paceStart = SDL_GetPerformanceCounter();
      pacedFrames = 0;
    } else if (due > now) {
      SDL_Delay(static_cast<Uint32>((due - now) * 1000.0));
    }
  }
  finished();
}

}  // namespace ov

// The page's loop: one frame per animation frame the browser hands out, never blocking it. A
// screen faster than 60 Hz skips the animation frames that come before the next frame is due,
// so game time keeps the wall clock's pace. A hidden tab gets no animation frames, so the
// moment it is hidden the events are read at once: the game hears it is in the background (and
// saves) before the browser may close the tab.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/platform/FrameDriver.h"

namespace ov {
namespace {

// A frame is run when its time is at most this part of an interval away.
constexpr double kEarlyFraction = 0.25;
// Further behind than this (a stall, a tab that was hidden) and pacing starts anew.
constexpr double kMaxLagSeconds = 0.25;

unsigned gFramesRun = 0;

struct BrowserLoop {
  FrameSource* source = nullptr;
  std::function<void()> finished;
  double nextDue = 0.0;  // seconds on the page's clock when the next frame is due

  void animationFrame() {
    const double now = emscripten_get_now() / 1000.0;
    const double interval = source->frameInterval();
    if (source->pacedByClock()) {
      if (now < nextDue - interval * kEarlyFraction) return;
      nextDue = now - nextDue > kMaxLagSeconds ? now + interval : nextDue + interval;
    }
    const FrameSource::Outcome outcome = source->runFrame();
    if (outcome == FrameSource::Outcome::Ran) ++gFramesRun;
    if (outcome == FrameSource::Outcome::Done) end();
  }

  void end() {
    emscripten_cancel_main_loop();
    emscripten_set_visibilitychange_callback(this, false, nullptr);
    std::function<void()> done = std::move(finished);
    if (done) done();
  }
};

BrowserLoop gLoop;

void onAnimationFrame(void* loop) {
  static_cast<BrowserLoop*>(loop)->animationFrame();
}

EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
  if (!event->hidden) return EM_FALSE;
  // The video layer posts the hidden window's event too; the game hears each change once.
  SDL_Event hidden{};
  hidden.type = SDL_WINDOWEVENT;
  hidden.window.event = SDL_WINDOWEVENT_HIDDEN;
  SDL_PushEvent(&hidden);
  auto* loop = static_cast<BrowserLoop*>(data);
  if (loop->source->runFrame() == FrameSource::Outcome::Done) loop->end();
  return EM_FALSE;
}

}  // namespace

void driveFrames(FrameSource& source, std::function<void()> finished) {
  gLoop.source = &source;
  gLoop.finished = std::move(finished);
  gLoop.nextDue = emscripten_get_now() / 1000.0;
  emscripten_set_visibilitychange_callback(&gLoop, false, &onVisibilityChange);
  // Zero frames a second: the browser's animation frames; no infinite loop is simulated, so the
  // caller's code after this call runs.
  emscripten_set_main_loop_arg(&onAnimationFrame, &gLoop, 0, 0);
}

}  // namespace ov

// Frames stepped so far, for the page's scripts (the browser test and benchmark wait on it).
extern "C" EMSCRIPTEN_KEEPALIVE unsigned ovFramesRun() {
  return ov::gFramesRun;
}

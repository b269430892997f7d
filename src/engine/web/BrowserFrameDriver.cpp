// The page's loop: a frame whenever the browser hands out an animation frame, never blocking
// it, stepping the game as many fixed intervals as the page's clock has moved on: a 44 Hz
// screen's frames take one or two steps, a 144 Hz screen's some none (those are skipped). A
// hidden tab gets no animation frames, so the moment it is hidden the events are read at once:
// the game hears it is in the background (and saves) before the browser may close the tab. A tab
// that hands the game to another of the page's tabs does the same, then runs no frame again.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/platform/FrameDriver.h"
#include "engine/platform/FramePacer.h"

namespace ov {
namespace {

unsigned gFramesRun = 0;
unsigned gStepsRun = 0;

struct BrowserLoop {
  FrameSource* source = nullptr;
  std::function<void()> finished;
  FramePacer pacer;
  bool handedOver = false;

  void animationFrame() {
    unsigned steps = 1;
    if (source->pacedByClock()) {
      steps = pacer.stepsDue(emscripten_get_now() / 1000.0, source->frameInterval());
      if (steps == 0) return;
    }
    run(steps);
  }

  void run(unsigned steps) {
    switch (source->runFrame(steps)) {
      case FrameSource::Outcome::Ran:
        ++gFramesRun;
        gStepsRun += steps;
        break;
      case FrameSource::Outcome::Asleep:
        // Game time stands still while the tab is hidden: no catching up when it is back.
        pacer.restart();
        break;
      case FrameSource::Outcome::Done:
        end();
        break;
    }
  }

  // Sends the game to the background as a hidden tab does (it saves), at once.
  void hide() {
    // The video layer posts the hidden window's event too; the game hears each change once.
    SDL_Event hidden{};
    hidden.type = SDL_WINDOWEVENT;
    hidden.window.event = SDL_WINDOWEVENT_HIDDEN;
    SDL_PushEvent(&hidden);
    run(1);
  }

  void handOver() {
    if (handedOver) return;
    handedOver = true;
    hide();
    emscripten_set_visibilitychange_callback(this, false, nullptr);
    emscripten_pause_main_loop();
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
  if (event->hidden) static_cast<BrowserLoop*>(data)->hide();
  return EM_FALSE;
}

}  // namespace

void driveFrames(FrameSource& source, std::function<void()> finished) {
  gLoop.source = &source;
  gLoop.finished = std::move(finished);
  emscripten_set_visibilitychange_callback(&gLoop, false, &onVisibilityChange);
  // Zero frames a second: the browser's animation frames; no infinite loop is simulated, so the
  // caller's code after this call runs.
  emscripten_set_main_loop_arg(&onAnimationFrame, &gLoop, 0, 0);
}

}  // namespace ov

// What the page's scripts wait on (the browser tests and the benchmark): the frames drawn so
// far, and the fixed steps of game time run.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned ovFramesRun() {
  return ov::gFramesRun;
}

extern "C" EMSCRIPTEN_KEEPALIVE unsigned ovStepsRun() {
  return ov::gStepsRun;
}

// The page's call when another of its tabs takes the game over: this tab's game saves, as when
// it is hidden, and stops for good (the page waits for the save to reach the browser's storage
// before it lets the other tab start).
extern "C" EMSCRIPTEN_KEEPALIVE void ovStopForAnotherTab() {
  ov::gLoop.handOver();
}

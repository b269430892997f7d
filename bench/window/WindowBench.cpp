// One run of the window benchmark: a case of the frame benchmarks played in a real window (the
// X display the environment names) with the renderer asked for, paced at 60 frames a second
// like the game, game time passing. Prints one JSON object:
//   orevault_window_bench CASE auto|gpu|software WIDTH HEIGHT FRAMES
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "BenchStage.h"
#include "FrameCases.h"
#include "engine/platform/RendererChoice.h"
#include "engine/platform/Window.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace {

// Counts the program's allocations through the replaced operator new below, while main times each
// director step and the processor time of the whole loop. Main checks its arguments, opens the
// window, hands its device to the textures, prepares the case and only then attaches a renderer to
// the director. After the last frame it detaches the renderer, prints the figures and takes
// everything down in an order that keeps the device alive longer than the game. The counter is
// atomic because any thread may allocate.
std::atomic<long> gAllocations{0};

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 1000.0 / 60.0;

// Covers all threads of the process and leaves out time spent asleep, so the pacing delays hardly
// show in it.
double processCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// Picks the nearest rank without interpolating: for 600 values and a share of 0.95, 0.95 x 599 +
// 0.5 = 569.55 gives index 569. The values must not be empty. They come by copy, so sorting leaves
// the caller's frame order alone, which main needs for the first step.
double percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto at = std::size_t(share * double(values.size() - 1) + 0.5);
  return values[at];
}

const bench::FrameCase* findCase(std::string_view name) {
  for (const bench::FrameCase& frameCase : bench::kFrameCases) {
    if (name == frameCase.name) return &frameCase;
  }
  return nullptr;
}

int usage() {
  std::fprintf(stderr, "usage: orevault_window_bench CASE auto|gpu|software WIDTH HEIGHT FRAMES\n");
  return 2;
}

}  // namespace

void* operator new(std::size_t size) {
  ++gAllocations;
  // malloc may return null for a size of zero, which operator new must not, so one byte is asked
  // for instead.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

int main(int argc, char** argv) {
  if (argc != 6) return usage();
  const bench::FrameCase* frameCase = findCase(argv[1]);
  const auto choice = ov::parseRendererChoice(argv[2]);
  const int width = std::atoi(argv[3]), height = std::atoi(argv[4]), frames = std::atoi(argv[5]);
  // atoi gives 0 for text that is no number, so this check turns that away too.
  if (!frameCase || !choice || width <= 0 || height <= 0 || frames <= 0) return usage();

  bench::GameStage stage;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 1;
  }
  auto window = std::make_unique<ov::Window>();
  ov::Window::Settings settings;
  settings.width = width;
  settings.height = height;
  settings.renderer = *choice;
  settings.remembered = ov::WindowState{0, 0, width, height, false};
  if (!window->open(settings)) return 1;
  ov::Texture::setDevice(window->sdlRenderer());
  // The case may start the game afresh (and the director with it): the director is taken after.
  frameCase->prepare();
  ov::Director* director = ov::Director::getInstance();
  const ov::Size size = window->size();
  director->setFrameSize(size.width, size.height);
  {
    ov::SdlRenderer renderer(window->sdlRenderer(), director->getWinSize());
    director->setRenderer(&renderer);
    std::vector<double> steps;
    // Room for all the steps is taken before the allocation count starts, so recording them adds
    // nothing to it.
    steps.reserve(std::size_t(frames));
    const double cpuStart = processCpuMs();
    const long allocationsStart = gAllocations;
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) {
      const Clock::time_point begun = Clock::now();
      SDL_PumpEvents();
      // Game time moves on by the same 1/60 s however long the frame really took, so a slow
      // machine plays the same number of game seconds.
      director->step(float(kFrameMs / 1000.0));
      const Clock::time_point done = Clock::now();
      steps.push_back(std::chrono::duration<double, std::milli>(done - begun).count());
      // Deadlines are counted from the start of the loop, not from the previous frame, so delays
      // don't add up: frame 2 is due about 50 ms in. A late frame skips the wait, and those after
      // it catch up. The wait is cut to whole milliseconds, 9.7 to 9, so a frame may begin
      // slightly early.
      const auto due = start + std::chrono::microseconds(long((frame + 1) * kFrameMs * 1000.0));
      if (due > done)
        SDL_Delay(
            Uint32(std::chrono::duration_cast<std::chrono::milliseconds>(due - done).count()));
    }
    const double cpuMs = processCpuMs() - cpuStart;
    const long allocations = gAllocations - allocationsStart;
    // The renderer is local to this block, so the director must let go of it before the block
    // ends.
    director->setRenderer(nullptr);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto over = [&steps](double ms) {
      return std::ranges::count_if(steps, [ms](double step) { return step > ms; });
    };
    const bool software = window->drawsInSoftware();
    // ru_maxrss is in kilobytes on Linux, hence the division by 1024. late_after_first takes the
    // first step out of the late count if it was late itself.
    std::printf(
        "{\"case\": \"%s\", \"renderer\": \"%s\", \"width\": %d, \"height\": %d, \"frames\": %d, "
        "\"cpu_ms_per_frame\": %.3f, \"step_p50_ms\": %.3f, \"step_p95_ms\": %.3f, "
        "\"step_p99_ms\": %.3f, \"step_max_ms\": %.3f, \"late_frames\": %ld, "
        "\"frames_over_33ms\": %ld, \"first_step_ms\": %.3f, \"late_after_first\": %ld, "
        "\"peak_rss_mb\": %.1f, \"allocations_per_frame\": %.1f, \"default\": %s}\n",
        frameCase->name, software ? "software" : "gpu", int(size.width), int(size.height), frames,
        cpuMs / frames, percentile(steps, 0.5), percentile(steps, 0.95), percentile(steps, 0.99),
        percentile(steps, 1.0), over(kFrameMs), over(2.0 * kFrameMs), steps.front(),
        over(kFrameMs) - (steps.front() > kFrameMs ? 1 : 0),
        double(usage.ru_maxrss) / 1024.0, double(allocations) / frames,
        *choice == ov::RendererChoice::Auto ? "true" : "false");
  }
  // The game goes first, while the window's device still exists; the window follows, and SDL's
  // video last.
  bench::GameStage::releaseGame();
  ov::Texture::setDevice(nullptr);
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return 0;
}

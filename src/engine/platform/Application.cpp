// The loop steps the director with the fixed frame interval; the frame driver decides when each
// frame runs and how many steps it takes to keep up with the clock (headless runs take one a
// frame and do not wait at all). A window in the background is not stepped or
// drawn: the loop waits for it to come back, and game time stands still meanwhile.
#include "engine/platform/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/audio/AudioEngine.h"
#include "engine/base/AppIdentity.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/platform/DispatcherSink.h"
#include "engine/platform/FrameDriver.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputTranslator.h"
#include "engine/platform/ScriptPlayer.h"
#include "engine/platform/ScriptScreenshot.h"
#include "engine/platform/VirtualPads.h"
#include "engine/platform/Window.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "app";
constexpr unsigned kStatsEveryFrames = 60;

Application* gRunning = nullptr;  // the one that exists

bool readScript(const std::string& path, std::vector<ScriptCommand>& commands) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "%s: cannot read script %s\n", app::kProgramName, path.c_str());
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::string error;
  if (!InputScript::parse(text.str(), commands, error)) {
    std::fprintf(stderr, "%s: script %s: %s\n", app::kProgramName, path.c_str(), error.c_str());
    return false;
  }
  return true;
}

// The seed a script was recorded with, when it has one.
std::optional<std::uint32_t> scriptSeed(const std::vector<ScriptCommand>& commands) {
  for (const ScriptCommand& command : commands) {
    if (command.kind == ScriptCommand::Kind::Seed) return command.seed;
  }
  return std::nullopt;
}

// F11, and Alt with Enter, switch fullscreen on and off; the game never hears them.
bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_F11) return true;
  return (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) &&
         (key.keysym.mod & KMOD_ALT) != 0;
}

std::string windowStatePath() {
  return FileUtils::getInstance()->getWritablePath() + WindowState::kFileName;
}

}  // namespace

// One run of the main loop: the state that lives from the window's opening to its closing.
class Application::Loop : public ScriptSink, public InputSink, public FrameSource {
 public:
  Loop(const LaunchOptions& options, Window& window, ApplicationDelegate& delegate,
       std::vector<ScriptCommand> script)
      : options_(options),
        window_(window),
        delegate_(delegate),
        director_(*Director::getInstance()),
        renderer_(window.sdlRenderer(), director_.getWinSize()),
        dispatch_(*director_.getEventDispatcher()),
        seed_(scriptSeed(script).value_or(options.seed)),
        script_(std::move(script)) {}

  // Launches the game; false with the exit code when it could not.
  bool start(int& exitCode) {
    Texture::setDevice(window_.sdlRenderer());
    director_.setRenderer(&renderer_);
    const Size frame = window_.size();
    director_.setFrameSize(frame.width, frame.height);
    if (!options_.record.empty() && !recorder_.open(options_.record, seed_)) {
      exitCode = kExitUsage;
      return false;
    }
    delegate_.seedRandom(seed_);
    if (options_.stats) std::printf("renderer %s\n", window_.rendererDescription().c_str());
    if (!delegate_.applicationDidFinishLaunching()) {
      logError(kLog, "the game could not launch");
      exitCode = kExitFailure;
      return false;
    }
    return true;
  }

  Outcome runFrame(unsigned steps) override {
    if (quit_ || framesLeft() == 0) return Outcome::Done;
    recorder_.setFrame(gameTime_, director_.getAnimationInterval());
    pollEvents();
    if (quit_) return Outcome::Done;
    if (asleep_) return Outcome::Asleep;
    // A run of --frames ends on its last step, drawn.
    steps = std::min(steps, framesLeft());
    for (unsigned step = 1; step <= steps && !quit_; ++step) {
      script_.advance(gameTime_, *this);
      if (quit_) break;
      if (framesLeft() == 1 && !options_.screenshot.empty()) takeScreenshot(options_.screenshot);
      renderer_.setDesignSize(director_.getWinSize());
      const double interval = director_.getAnimationInterval();
      if (step == steps)
        director_.step(static_cast<float>(interval));
      else
        director_.update(static_cast<float>(interval));
      gameTime_ += interval;
      ++framesRun_;
      printStats();
      if (director_.isEndRequested()) quit_ = true;
    }
    return Outcome::Ran;
  }
  double frameInterval() const override { return director_.getAnimationInterval(); }
  bool pacedByClock() const override { return !options_.headless; }

  // After the last frame: the screenshot asked for, and the exit code.
  int finish() {
    if (!options_.screenshot.empty() && !screenshotTaken_) {
      // Ended before the last frame was known (closed, quit): keep what is on screen.
      screenshotsFailed_ += renderer_.saveScreenshot(options_.screenshot) ? 0 : 1;
    }
    director_.setRenderer(nullptr);
    return screenshotsFailed_ > 0 || recorder_.failed() ? kExitFailure : kExitOk;
  }

  // InputSink and ScriptSink: everything the game is given passes here and is recorded.
  void touchBegan(int id, Vec2 location) override {
    recorder_.touch("down", id, location);
    dispatch_.touchBegan(id, location);
  }
  void touchMoved(int id, Vec2 location) override {
    recorder_.touch("move", id, location);
    dispatch_.touchMoved(id, location);
  }
  void touchEnded(int id, Vec2 location) override {
    recorder_.touch("up", id, location);
    dispatch_.touchEnded(id, location);
  }
  void touchCancelled(int id, Vec2 location) override {
    recorder_.touch("cancel", id, location);
    dispatch_.touchCancelled(id, location);
  }
  void keyChanged(KeyCode key, int device, bool pressed) override {
    recorder_.key(key, device, pressed);
    dispatch_.keyChanged(key, device, pressed);
  }
  void keyPressed(KeyCode key) override {
    keyChanged(key, EventKeyboard::kKeyboard, true);
    keyChanged(key, EventKeyboard::kKeyboard, false);
  }
  void padConnected(int pad, bool connected) override {
    if (connected)
      pads_.connect(pad);
    else
      pads_.disconnect(pad);
  }
  void padButton(int pad, ScriptCommand::PadAction button, bool pressed) override {
    pads_.setButton(pad, button, pressed);
  }
  void lifecycle(bool background) override { setBackground(background); }
  // A script's screenshot goes into the screenshot folder, and never over a file that is no PNG.
  void screenshot(const std::string& file) override {
    const std::string path = ScriptScreenshot::pathIn(options_.screenshotFolder, file);
    std::string problem;
    if (!ScriptScreenshot::mayWrite(path, problem)) {
      logError(kLog, "screenshot " + path + " not taken: " + problem);
      ++screenshotsFailed_;
      return;
    }
    takeScreenshot(path);
  }
  void quit() override { quit_ = true; }

 private:
  // The steps a run of --frames has left (as many as wanted when it has no such end).
  unsigned framesLeft() const {
    if (options_.frames <= 0) return std::numeric_limits<unsigned>::max();
    return framesRun_ >= unsigned(options_.frames) ? 0 : unsigned(options_.frames) - framesRun_;
  }

  void takeScreenshot(const std::string& path) {
    if (path == options_.screenshot) screenshotTaken_ = true;
    renderer_.requestScreenshot(path, [this](bool written) {
      if (!written) ++screenshotsFailed_;
    });
  }

  void pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        quit_ = true;
      } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
      } else if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) &&
                 isFullscreenToggle(event.key)) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat) window_.toggleFullscreen();
      } else {
        input_.handle(event, director_, *this);
      }
    }
  }

  void handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // A minimised window may report no area; the mapping keeps the last real size.
        const Size size = window_.size();
        if (size.width > 0 && size.height > 0) director_.setFrameSize(size.width, size.height);
        window_.noteGeometry();
        break;
      }
      case SDL_WINDOWEVENT_MOVED:
        window_.noteGeometry();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:  // a browser tab no longer shown
        // The release of a button or key held now would go to another window.
        input_.cancelTouches(*this);
        director_.getEventDispatcher()->forgetKeysDown();
        setBackground(true);
        asleep_ = !options_.headless;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
        setBackground(false);
        asleep_ = false;
        break;
      case SDL_WINDOWEVENT_CLOSE:
        quit_ = true;
        break;
      default:
        break;
    }
  }

  // Minimising also takes the focus away; the game hears each change once.
  void setBackground(bool background) {
    if (background == inBackground_) return;
    inBackground_ = background;
    recorder_.lifecycle(background);
    if (background)
      delegate_.applicationDidEnterBackground();
    else
      delegate_.applicationWillEnterForeground();
  }

  void printStats() {
    if (!options_.stats || framesRun_ % kStatsEveryFrames != 0) return;
    const Renderer::FrameStats stats = renderer_.lastFrameStats();
    std::printf("frame %u: %d draw calls, %d quads\n", framesRun_, stats.drawCalls, stats.quads);
    std::fflush(stdout);
  }

  const LaunchOptions& options_;
  Window& window_;
  ApplicationDelegate& delegate_;
  Director& director_;
  SdlRenderer renderer_;
  DispatcherSink dispatch_;
  InputTranslator input_;
  VirtualPads pads_;
  InputRecorder recorder_;
  std::uint32_t seed_;
  ScriptPlayer script_;
  unsigned framesRun_ = 0;
  double gameTime_ = 0.0;  // seconds of game time at the start of the next frame
  bool quit_ = false;
  bool inBackground_ = false;
  bool asleep_ = false;  // in the background for real: neither stepped nor drawn
  bool screenshotTaken_ = false;
  int screenshotsFailed_ = 0;
};

Application* Application::getInstance() {
  return gRunning;
}

Application::Application(LaunchOptions options) : options_(std::move(options)) {
  gRunning = this;
}

Application::~Application() {
  if (gRunning == this) gRunning = nullptr;
}

int Application::run(ApplicationDelegate& delegate) {
  std::vector<ScriptCommand> script;
  if (!options_.script.empty() && !readScript(options_.script, script)) return kExitUsage;
  if (options_.headless) {
    Window::prepareHeadlessEnvironment();
    // A headless window never has the focus; scripted controllers must still be heard.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  }
  const Uint32 subsystems =
      SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER;
  if (SDL_Init(subsystems) != 0) {
    logError(kLog, std::string("cannot start SDL: ") + SDL_GetError());
    return kExitFailure;
  }
  window_ = std::make_unique<Window>();
  Window::Settings settings;
  settings.headless = options_.headless;
  settings.fullscreen = options_.fullscreen;
  settings.renderer = options_.renderer;
  // Known before the game runs: the game may let go of the file utilities when it ends.
  const std::string statePath = options_.headless ? std::string() : windowStatePath();
  if (!statePath.empty()) settings.remembered = WindowState::load(statePath);
  settings.context = delegate.contextAttributes();
  if (!window_->open(settings)) {
    finish(kExitFailure);
    return exitCode_;
  }
  loop_ = std::make_unique<Loop>(options_, *window_, delegate, std::move(script));
  int launchFailure = kExitFailure;
  const bool launched = loop_->start(launchFailure);
  auto end = [this, &delegate, statePath](int exitCode) {
    delegate.applicationWillTerminate();
    if (!statePath.empty()) window_->state().save(statePath);
    finish(exitCode);
  };
  if (!launched) {
    end(launchFailure);
    return exitCode_;
  }
  driveFrames(*loop_, [this, end] { end(loop_->finish()); });
  return exitCode_;
}

void Application::finish(int exitCode) {
  loop_.reset();
  // Scenes first (they hold sprites), then the caches, then the device the textures live on.
  Director::destroyInstance();
  SpriteFrameCache::destroyInstance();
  AnimationCache::destroyInstance();
  TextureCache::destroyInstance();
  Texture::setDevice(nullptr);
  window_.reset();
  AudioEngine::destroyInstance();
  SDL_Quit();
  exitCode_ = exitCode;
}

}  // namespace ov

// The desktop loop with the game's delegate, fed the window events the system sends when the
// player switches away: the focus loss saves the game, and later starts find it again, also
// after the built program itself has run on the same data folder.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "data/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "ops/WQConfigManager.h"
#include "support/GameDataBuilders.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/ServiceReset.h"

namespace {

// The game's delegate, with a hook run right after its launch and a count of the moments the
// loop reported.
class ObservedGame : public ov::ApplicationDelegate {
 public:
  explicit ObservedGame(std::function<void()> afterLaunch) : afterLaunch_(std::move(afterLaunch)) {}

  bool applicationDidFinishLaunching() override {
    if (!game_.applicationDidFinishLaunching()) return false;
    afterLaunch_();
    return true;
  }
  void applicationDidEnterBackground() override {
    ++backgrounds;
    game_.applicationDidEnterBackground();
  }
  void applicationWillEnterForeground() override {
    ++foregrounds;
    game_.applicationWillEnterForeground();
  }

  int backgrounds = 0;
  int foregrounds = 0;

 private:
  AppDelegate game_;
  std::function<void()> afterLaunch_;
};

// What the system sends when the window loses or regains the focus.
void sendWindowEvent(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  event.window.windowID = SDL_GetWindowID(ov::Application::getInstance()->window()->sdlWindow());
  SDL_PushEvent(&event);
}

class FocusLossSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ovtest::resetServices();
    ov::FileUtils* files = ov::FileUtils::getInstance();
    files->addSearchPathFront(OREVAULT_TEST_RES_DIR);
    files->setWritablePath(data());
    ov::AudioEngine::useNullDevice(true);
  }
  void TearDown() override { ovtest::resetServices(); }

  // Runs the desktop loop headless for a few frames, as the program does.
  static int runGame(ObservedGame& game) {
    ov::LaunchOptions options;
    options.headless = true;
    options.frames = 10;
    ov::Application application(options);
    return application.run(game);
  }
  // What ends with the process: the singletons that hold the loaded game.
  static void quitGame() {
    WQConfigManager::releaseInstance();
    GameData::releaseInstance();
    ov::SettingsStore::destroyInstance();
  }
  // The built program on the same data folder.
  int runProgram() const {
    return spinetest::runProgram({"--headless", "--data-dir", data(), "--frames", "30"},
                                 folder_.path() + "stderr.txt");
  }
  std::string data() const { return folder_.path() + "data/"; }

 private:
  ovtest::ScratchFolder folder_;
};

TEST_F(FocusLossSaveTest, FocusLossSavesTheGameAndLaterStartsReadItBack) {
  ObservedGame first([] {
    ovtest::setGold(4321);
    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  });
  ASSERT_EQ(runGame(first), ov::Application::kExitOk);
  EXPECT_EQ(first.backgrounds, 1);
  EXPECT_EQ(first.foregrounds, 1);
  EXPECT_TRUE(ov::FileUtils::getInstance()->isFileExist(data() + "settings.store"));
  quitGame();

  unsigned moneyAtSecondStart = 0;
  ObservedGame second([&] { moneyAtSecondStart = GameData::getInstance()->money.getValue(); });
  ASSERT_EQ(runGame(second), ov::Application::kExitOk);
  EXPECT_EQ(moneyAtSecondStart, 4321u);
  quitGame();

  // The program's own start on that folder keeps the saved game as it was.
  ASSERT_EQ(runProgram(), 0);
  EXPECT_EQ(GameData::getInstance()->money.getValue(), 4321u);
}

}  // namespace

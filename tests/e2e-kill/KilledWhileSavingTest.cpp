// The game killed at random moments while it saves. A child process plays the real save points
// in turn (a won level on the level end panel, a prop bought on the store's item panel, going to
// the background after a prop was used) and reports each state it saves; the test kills it after
// a seeded random delay and starts the game on what it left. The progress must read back as one
// whole state the child announced, never one older than its last returned save, and the store
// must need no mending.
// The first launch on a new device is killed the same way, and so is a game stopped right after
// a lost level.
//   OREVAULT_KILL_SEED=n OREVAULT_KILL_ROUNDS=n replay other delays or run longer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "data/StoreCatalogue.h"
#include "e2e-kill/ProgressReport.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "ops/WQConfigManager.h"
#include "support/GameDataBuilders.h"
#include "ui/panels/GameoverLayer.h"
#include "ui/panels/LevelPanelFixture.h"
#include "ui/store/ItemInfoPanel.h"

namespace {

constexpr unsigned kDefaultSeed = 20261230;
constexpr int kDefaultRounds = 500;
constexpr int kLongestDelayMicroseconds = 60000;
// A first launch writes the store three times.
constexpr int kFirstLaunchRounds = 200;
constexpr int kLongestFirstLaunchMicroseconds = 30000;
// The cheapest prop: a won level always pays for it, so every purchase goes through.
constexpr int kPropBought = PROP_BOMB;
// Earning ten times the target gives the highest score a level can.
constexpr unsigned kEarnedPerTarget = 10;

int fromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// The next level not yet won on the first map, or its last level once all are won.
void winALevel() {
  GameData* data = GameData::getInstance();
  data->chooseMap(0);
  data->chooseLevel(std::min(data->mapProgress[0], kLevelsPerMap - 1));
  data->resetLevelData();
  data->roundMoney = data->targetMoney.getValue() * kEarnedPerTarget;
  GameoverLayer* panel = GameoverLayer::create();
  panel->showPanel();
  panel->removeFromParent();
}

void buyAProp() {
  ItemInfoPanel* panel = ItemInfoPanel::getInstance();
  panel->setItemInfo(STORE_ITEM_PROP, kPropBought);
  panel->btnBuyCallback(nullptr);
}

// A prop used in a level is kept in memory until the next save point, here the background.
void useAPropAndLeave(AppDelegate& app, killtest::ProgressReporter& reporter) {
  GameData::getInstance()->useProp(kPropBought);
  reporter.announce();
  app.applicationDidEnterBackground();
  app.applicationWillEnterForeground();
}

// The three kinds of save, in the order the child plays them.
enum SaveKind { kWin, kPurchase, kBackground, kSaveKinds };
constexpr const char* kSaveKindNames[kSaveKinds] = {"won levels", "purchases", "backgrounds"};

// The child: the three kinds of save in turn from `first`, a frame between two saves, until it
// is killed.
[[noreturn]] void saveUntilKilled(int reportFd, int first) {
  killtest::ProgressReporter reporter(reportFd);
  GameData::getInstance()->addAListener(&reporter);
  AppDelegate app;
  for (int save = first;; ++save) {
    reporter.setKind(save % kSaveKinds);
    switch (save % kSaveKinds) {
      case kWin:
        winALevel();
        break;
      case kPurchase:
        buyAProp();
        break;
      default:
        useAPropAndLeave(app, reporter);
        break;
    }
    reporter.confirm();
    ov::Director::getInstance()->step(ovtest::kFrame);
  }
}

class KilledWhileSavingTest : public paneltest::LevelPanelFixture {
 protected:
  void SetUp() override {
    LevelPanelFixture::SetUp();
    for (const char* sheet : {"menu_scene.plist", "store_scene.plist"}) {
      ASSERT_TRUE(ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    }
    ASSERT_NE(ItemInfoPanel::getInstance(), nullptr);
  }
  void TearDown() override {
    ItemInfoPanel::releaseInstance();
    LevelPanelFixture::TearDown();
  }

  // Drops the game's data and its store without saving (nothing is left unsaved).
  static void quitTheGame() {
    WQConfigManager::releaseInstance();
    GameData::releaseInstance();
    ov::SettingsStore::destroyInstance();
  }
  // Starts the game's data afresh from the store file, as the next launch would.
  static GameData* launchAgain() {
    quitTheGame();
    return GameData::getInstance();
  }

  // Forks a child that runs `body` with the write end of a pipe, kills it after `delay`
  // microseconds (or finds it ended by itself) and collects what it wrote.
  template <typename Body>
  static void runChildFor(int delay, Body body, std::string& written) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ends[0]);
      body(ends[1]);
      _exit(0);
    }
    ::close(ends[1]);
    ASSERT_GT(child, 0);
    ::usleep(static_cast<useconds_t>(delay));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "the child failed: " << status;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
      written.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(ends[0]);
  }

  // Forks a child that runs `body` to its own end, which kills it, and waits for it.
  template <typename Body>
  static void runChildToItsEnd(Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
      body();
      _exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child did not stop as killed: " << status;
  }

  // Deletes the store and its backup, as on a device the game has never run on.
  static void removeTheStore() {
    for (const char* name : {"settings.store", "settings.store.bak"}) {
      std::filesystem::remove(folderPath() + name);
    }
  }

  static std::vector<std::string> setAsideFiles() {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folderPath())) {
      const std::string name = entry.path().filename().string();
      if (name.find(".damaged-") != std::string::npos) found.push_back(name);
    }
    return found;
  }

  static std::string folderPath() { return ov::FileUtils::getInstance()->getWritablePath(); }
};

TEST_F(KilledWhileSavingTest, ProgressReadsBackAsOneWholeStateNeverOlderThanTheLastSave) {
  const unsigned seed = static_cast<unsigned>(fromEnvironment("OREVAULT_KILL_SEED", kDefaultSeed));
  const int rounds = fromEnvironment("OREVAULT_KILL_ROUNDS", kDefaultRounds);
  std::cout << "kill test: seed " << seed << ", " << rounds << " rounds" << std::endl;
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, kLongestDelayMicroseconds);

  killtest::Announced state{kBackground, killtest::progressText(*launchAgain())};
  int savesConfirmed = 0;
  int killsInASave[kSaveKinds] = {};
  for (int round = 0; round < rounds; ++round) {
    const int delayMicroseconds = delay(random);
    std::string written;
    // The next launch goes on with the save that follows the one it found, so the store holds
    // the same turns of the three kinds as a game that was never killed.
    const int first = (state.kind + 1) % kSaveKinds;
    ASSERT_NO_FATAL_FAILURE(runChildFor(
        delayMicroseconds, [first](int fd) { saveUntilKilled(fd, first); }, written))
        << "round " << round;
    const killtest::RoundReport report = killtest::readReport(state, written);
    const std::string readBack = killtest::progressText(*launchAgain());

    // The newest announced state that matches, never one before the last returned save.
    const auto lastSaved = report.states.begin() + static_cast<long>(report.confirmed);
    const auto oldestAllowed = std::make_reverse_iterator(lastSaved);
    const auto found = std::find_if(
        report.states.rbegin(), oldestAllowed,
        [&](const killtest::Announced& announced) { return announced.state == readBack; });
    ASSERT_TRUE(found != oldestAllowed)
        << "round " << round << " (seed " << seed << ", killed after " << delayMicroseconds
        << " us) read back\n  " << readBack << "\nlast saved\n  " << lastSaved->state
        << "\nnewest announced\n  " << report.states.back().state;
    state = *found;
    ASSERT_EQ(setAsideFiles(), std::vector<std::string>()) << "round " << round;
    savesConfirmed += report.savesConfirmed;
    if (report.killedInASave()) ++killsInASave[(first + report.savesConfirmed) % kSaveKinds];
  }
  std::cout << "kill test: " << savesConfirmed << " saves returned; kills inside a save:";
  for (int kind = 0; kind < kSaveKinds; ++kind) {
    std::cout << ' ' << killsInASave[kind] << ' ' << kSaveKindNames[kind];
  }
  std::cout << "; read back " << state.state << std::endl;
  // Progress was made and kills hit every kind of save at work, or the rounds proved nothing.
  EXPECT_GT(savesConfirmed, 0);
  for (int kind = 0; kind < kSaveKinds; ++kind) {
    EXPECT_GT(killsInASave[kind], 0) << kSaveKindNames[kind];
  }
}

// The first launch writes the defaults, and only then the mark that a save exists: killed on
// the way, the next launch is a first run again, never a start from a store without its values.
TEST_F(KilledWhileSavingTest, KilledDuringTheFirstLaunchTheNextStartsFromTheWholeDefaults) {
  const unsigned seed = static_cast<unsigned>(fromEnvironment("OREVAULT_KILL_SEED", kDefaultSeed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, kLongestFirstLaunchMicroseconds);
  removeTheStore();
  const std::string defaults = killtest::progressText(*launchAgain());
  int killedInTheLaunch = 0;
  for (int round = 0; round < kFirstLaunchRounds; ++round) {
    quitTheGame();
    removeTheStore();
    const int delayMicroseconds = delay(random);
    std::string written;
    // The first launch saves the defaults; its one confirmation tells that it returned.
    const auto launch = [](int fd) {
      GameData::getInstance();
      killtest::ProgressReporter(fd).confirm();
    };
    ASSERT_NO_FATAL_FAILURE(runChildFor(delayMicroseconds, launch, written)) << "round " << round;
    killedInTheLaunch += written.empty();
    ASSERT_EQ(killtest::progressText(*launchAgain()), defaults)
        << "round " << round << " (seed " << seed << ", killed after " << delayMicroseconds
        << " us)";
    ASSERT_EQ(setAsideFiles(), std::vector<std::string>()) << "round " << round;
  }
  std::cout << "first launch: " << killedInTheLaunch << " of " << kFirstLaunchRounds
            << " rounds killed before it ended" << std::endl;
  EXPECT_GT(killedInTheLaunch, 0);
}

// A lost level pays nothing, but what was won on the way is the player's: the jewels it
// collected, the map their fourth one opened and the props it used reach the disk at the level's
// end, so a stop right after the panel shows keeps them.
TEST_F(KilledWhileSavingTest, KilledRightAfterALostLevelItsJewelsMapAndPropsAreKept) {
  constexpr int kJewelsThatOpenAMap = 4;
  GameData* before = launchAgain();
  before->chooseMap(0);
  ovtest::setMapProgress(1, -1);
  ovtest::clearJewels(0);
  before->saveData();
  const unsigned propsBefore = before->propCount[kPropBought].getValue();

  ASSERT_NO_FATAL_FAILURE(runChildToItsEnd([] {
    GameData* data = GameData::getInstance();
    data->chooseMap(0);
    data->chooseLevel(0);
    data->resetLevelData();
    ASSERT_TRUE(data->useProp(kPropBought));
    for (int slot = 0; slot < kJewelsThatOpenAMap; ++slot) data->collectJewel(slot);
    data->openMap(1);
    data->roundMoney = 0;  // short of the target: lost
    GameoverLayer* panel = GameoverLayer::create();
    panel->showPanel();
    ::raise(SIGKILL);
  }));

  const GameData* after = launchAgain();
  EXPECT_EQ(after->mapProgress[1], 0) << "the opened map";
  EXPECT_EQ(after->propCount[kPropBought].getValue(), propsBefore - 1) << "the used prop";
  for (int slot = 0; slot < kBijouSlotsPerMap; ++slot) {
    EXPECT_EQ(after->bijouCollected[0][static_cast<std::size_t>(slot)].getValue(),
              slot < kJewelsThatOpenAMap ? 1u : 0u)
        << "jewel " << slot;
  }
  EXPECT_EQ(setAsideFiles(), std::vector<std::string>());
}

}  // namespace

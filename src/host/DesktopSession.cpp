// The save notice and the menus' highlight are looked at every frame by a timer of the director's
// scheduler, which the session owns as the timer's target.
#include "host/DesktopSession.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/MenuNavigator.h"
#include "game/input/LevelKeys.h"
#include "host/OptionsFile.h"
#include "lib/options/CurrentOptions.h"
#include "lib/random/GameRandom.h"
#include "ui/levels/LevelButton.h"
#include "ui/map/MapNode.h"
#include "ui/panels/GameHelpLayer.h"
#include "ui/panels/Unlock.h"
#include "ui/store/WQStoreItem.h"

namespace {

constexpr const char* kSaveNoticeTimer = "saveNotice";

// The screens' nodes that take taps without being menu items: the map cards, the level
// buttons, the store's items, and the panels a tap anywhere moves on (the teaching's next step,
// the unlocked map's notice).
bool takesTaps(const ov::Node& node) {
  return dynamic_cast<const MapNode*>(&node) != nullptr ||
         dynamic_cast<const LevelButton*>(&node) != nullptr ||
         dynamic_cast<const WQStoreItem*>(&node) != nullptr ||
         dynamic_cast<const GameHelpLayer*>(&node) != nullptr ||
         dynamic_cast<const Unlock*>(&node) != nullptr;
}

}  // namespace

DesktopSession::DesktopSession(ov::ApplicationDelegate& game) : game_(game) {}

DesktopSession::~DesktopSession() = default;

ov::ContextAttributes DesktopSession::contextAttributes() const {
  return game_.contextAttributes();
}

void DesktopSession::seedRandom(std::uint32_t seed) {
  GameRandom::seed(seed);
}

bool DesktopSession::applicationDidFinishLaunching() {
  if (!game_.applicationDidFinishLaunching()) return false;
  // The options the program installed are kept in their file from every change on.
  CurrentOptions::setSaver([path = OptionsFile::defaultPath()](const PlayerOptions& options) {
    OptionsFile::save(path, options);
  });
  CurrentOptions::applySound();
  ov::Director* director = ov::Director::getInstance();
  levelKeys_ = std::make_unique<LevelKeys>(*director->getEventDispatcher(), kLevelKeysPriority);
  menuKeys_ = std::make_unique<ov::MenuNavigator>(*director->getEventDispatcher(),
                                                  kMenuKeysPriority, takesTaps);
  saveNotice_.check();
  // The first scene runs from the first frame on; the notice waits until it has given way. The
  // highlight comes onto each screen's and panel's start target as soon as it can be reached.
  director->getScheduler()->schedule(
      [this](float dt) {
        if (!startScene_) startScene_ = ov::Director::getInstance()->getRunningScene();
        saveNotice_.update(dt, startScene_);
        menuKeys_->update();
      },
      this, 0.0f, ov::kRepeatForever, 0.0f, false, kSaveNoticeTimer);
  return true;
}

void DesktopSession::applicationDidEnterBackground() {
  game_.applicationDidEnterBackground();
  saveNotice_.check();
}

void DesktopSession::applicationWillEnterForeground() {
  game_.applicationWillEnterForeground();
}

void DesktopSession::applicationWillTerminate() {
  ov::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
  menuKeys_.reset();
  levelKeys_.reset();
  game_.applicationWillTerminate();
}

// The game as the desktop program and the web page run it: the game's own delegate, and around it
// what a phone has not: the keys and controllers of a level, menus driven by arrows and the D-pad,
// the seed of the random draws, and the notice when progress cannot be saved.
#pragma once

#include <memory>

#include "engine/platform/ApplicationDelegate.h"
#include "host/SaveNotice.h"

namespace ov {
class MenuNavigator;
}
class LevelKeys;

class DesktopSession : public ov::ApplicationDelegate {
 public:
  // Priorities of the key listeners: a level's keys first, then the menus, then the screens.
  static constexpr int kLevelKeysPriority = -20;
  static constexpr int kMenuKeysPriority = -10;

  explicit DesktopSession(ov::ApplicationDelegate& game);
  ~DesktopSession() override;

  ov::ContextAttributes contextAttributes() const override;
  // Seeds the game's random source.
  void seedRandom(std::uint32_t seed) override;
  // Launches the game, then puts the player's sound levels on, keeps their options from now on,
  // starts hearing keys and looks whether progress can be saved.
  bool applicationDidFinishLaunching() override;
  // The game saves and pauses; then whether that save could be written is looked at again.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  // Stops hearing keys before the director goes, then lets the game end.
  void applicationWillTerminate() override;

 private:
  ov::ApplicationDelegate& game_;
  std::unique_ptr<LevelKeys> levelKeys_;
  std::unique_ptr<ov::MenuNavigator> menuKeys_;
  SaveNotice saveNotice_;
  const void* startScene_ = nullptr;
};

// The panel that ends every level: it has the game data settle the level (win or loss against
// the target, or the contest's winner; a win paid, recorded and saved) and shows what that came
// to before anything else happens, slides
// down into view with restart, home and next, and after a choice slides away and tells the level
// controller what to do.
#pragma once

#include <cstdint>

#include "data/LevelOutcome.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/RefusesKeys.h"
#include "ui/WQExitableNode.h"

namespace ov {
class Event;
class LabelAtlas;
class LabelBMFont;
class MenuItemSprite;
class Menu;
class Ref;
class Sprite;
class Touch;
}  // namespace ov

// What the panel does once it has left.
enum GameoverChoice : std::int32_t {
  OVER_RESTART = 0,
  OVER_NEXT_LEVEL = 1,
  OVER_BACK_TO_MENU = 2,
};

class GameoverLayer : public ov::LayerColor, public WQExitableNode, public ov::RefusesKeys {
 public:
  static constexpr ov::Color4B kDimColor{20, 20, 20, 80};
  // The panel starts this far above its resting place and leaves by kSlideOutDistance upwards.
  static constexpr float kSlideInDistance = 500.0f;
  static constexpr float kSlideOutDistance = 900.0f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kGlowTurnSeconds = 3.0f;
  static constexpr int kRewardBursts = 6;
  // The claw keys a player may still be pressing as the time runs out do nothing this long
  // after the panel comes, so they cannot choose what the player has not seen.
  static constexpr float kClawKeySeconds = 1.5f;

  // A panel built for the current game mode, not yet judged or shown; autoreleased, or null.
  static GameoverLayer* create();
  bool init() override;
  // Claims and swallows every touch while on stage.
  void onEnter() override;
  void onExit() override;

  // Judges the level from the game data (paying, recording and saving a win), puts the panel on
  // the running scene and slides it in; then counts a finished game for the prompts and offers
  // an interstitial.
  void showPanel();

  // The three choices; each is accepted once, and only after the slide-in. A disabled next
  // button calls nothing.
  void restartCallback(ov::Ref* sender);
  void nextLevelCallback(ov::Ref* sender);
  void backToMenuCallback(ov::Ref* sender);
  // The back key's path: the home choice, under the same rule.
  void onQuit() override;

  // Slides the panel down into view; choices are accepted at its end.
  void moveIn();
  void moveInCallback();
  // Slides the panel up and away; moveOutCallback() follows.
  void moveOut();
  // Removes the panel, then runs the chosen action on the level controller.
  void moveOutCallback();

  // Claims the touch so nothing beneath the panel receives it.
  bool onTouchBegan(ov::Touch* touch, ov::Event* event);
  // The claw keys of the game mode, during the panel's first kClawKeySeconds.
  bool refusesKey(ov::KeyCode key, int device) const override;

  // The panel's state and children, for reading; a child of the other mode's board is null.
  bool acceptsChoice() const { return canTouch; }
  GameoverChoice getSelectedAction() const { return selectedAction; }
  ov::MenuItemSprite* getNextButton() const { return nextButton; }
  ov::LabelAtlas* getRewardLabel() const { return rewardLabel; }
  ov::Sprite* getTitleSprite() const { return titleSprite; }
  ov::Sprite* getWinnerMark() const { return winnerMark; }
  ov::LabelBMFont* getFailLabel() const { return failLabel; }
  ov::Sprite* getRays() const { return rays; }
  ov::Sprite* getMinerIcon() const { return minerIcon; }

 private:
  void buildContestDecoration(const ov::Size& window);
  void buildVerdictBoard(const ov::Size& window);
  void buildButtons(const ov::Size& window);
  // The contest: marks the side of the player who earned more; a tie marks nobody.
  void showContest(ContestWinner winner);
  // Single and co-operative: a win shows what it paid, a loss the hint.
  void showWin(unsigned paid);
  void showLoss();
  void burstOverTheBoard();
  void choose(GameoverChoice choice);

  // Children of the panel or of its board; those of the other mode stay null.
  bool canTouch = false;
  ov::LabelAtlas* rewardLabel = nullptr;
  GameoverChoice selectedAction = OVER_RESTART;
  ov::Sprite* titleSprite = nullptr;
  ov::Sprite* winnerMark = nullptr;
  ov::MenuItemSprite* nextButton = nullptr;
  ov::Sprite* goldIcon = nullptr;
  ov::Sprite* goldSign = nullptr;
  ov::LabelBMFont* failLabel = nullptr;
  ov::Sprite* board = nullptr;
  ov::Sprite* rays = nullptr;
  ov::Sprite* minerIcon = nullptr;
  ov::Menu* buttons = nullptr;
  ov::MenuItemSprite* restartButton = nullptr;
  bool clawKeysHeard = false;
};

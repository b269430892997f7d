// The workshop's editor over the play field of a map: the field as the game lays it out, a
// palette of what a level of that map may hold, the tools, the target and the rules a level
// keeps, each broken one marked on its item with the reason. Items come onto the field by a drag
// from the palette (or a tap on a palette cell, then on the field; or Enter on a cell), are
// dragged about, turned and removed; every change can be undone and redone. Keys: the arrows and
// Enter reach every button and cell, W A S D move the chosen item, Tab chooses the next, X
// removes, R turns, Z undoes, Y redoes, G switches the grid, C copies the code, P plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/input/KeyCode.h"
#include "ui/BackKeyLayer.h"

namespace ov {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class LabelBMFont;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;
class Touch;
}  // namespace ov

class EditorModel;
class JudgeView;
class LevelJudge;

class EditorLayer : public BackKeyLayer {
 public:
  static constexpr int kPaletteColumns = 15;

  // The editor of the level open on the workshop desk; null when none is open.
  static EditorLayer* create();
  EditorLayer();
  ~EditorLayer() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;
  // Starts the judge once the level has rested a moment after a change, and shows its progress.
  void update(float dt) override;

  // Saves the level and goes back to the list of levels.
  void btnBackCallback() override;

  // What the buttons and keys do, for them and for the tests.
  void placeFromPalette(int code);
  void undo();
  void redo();
  void switchGrid();
  void turnChosen();
  void removeChosen();
  void changeTarget(int steps);
  void suggestTarget();
  void copyCode();
  // Plays the level in the game scene, back here at its end; refused with the reason while a
  // rule is broken.
  void play();
  void keyPressed(ov::KeyCode key);

  // The palette's codes, in order; the armed one (placed by a tap on the field), or 0.
  const std::vector<int>& paletteCodes() const { return codes_; }
  int armedCode() const { return armed_; }
  void arm(int code);
  // The line under the tools: the reason of a broken rule, or what was just done.
  std::string messageText() const;
  // The window point of a design-space point, and back.
  static ov::Vec2 toWindow(ov::Vec2 design);
  static ov::Vec2 toDesign(ov::Vec2 window);
  // Where palette cell `index` of the page in view stands in the window.
  ov::Vec2 cellCentre(int index) const;
  // The judge's figures as shown; null where no judge is installed.
  const JudgeView* judgeView() const { return judgeView_; }

 private:
  enum class Gesture { None, FromPalette, Item };

  EditorModel& model() const;
  void buildTools();
  void buildPalette();
  void buildTargetRow();
  void turnPage(int steps);
  // Draws the field, the marks, the tools' states and the message after a change.
  void refresh();
  void showMessage(const std::string& text);
  bool touchBegan(ov::Touch* touch);
  void touchMoved(ov::Touch* touch);
  void touchEnded(ov::Touch* touch);
  int paletteCellAt(ov::Vec2 window) const;

  std::vector<int> codes_;
  int page_ = 0;
  int armed_ = 0;
  int map_ = 0;
  Gesture gesture_ = Gesture::None;
  int pressedCode_ = 0;
  bool movedSincePress_ = false;

  ov::Node* field_ = nullptr;    // the items as the game draws them; a child
  ov::Node* marks_ = nullptr;    // chosen ring and rule marks; a child
  ov::Node* palette_ = nullptr;  // the cells of the page in view; a child
  ov::Menu* paletteMenu_ = nullptr;
  ov::Sprite* ghost_ = nullptr;  // the item being dragged in from the palette; a child
  ov::LabelBMFont* targetLabel_ = nullptr;
  ov::LabelBMFont* message_ = nullptr;
  ov::MenuItemSprite* undoButton_ = nullptr;
  ov::MenuItemSprite* redoButton_ = nullptr;
  ov::MenuItemSprite* gridButton_ = nullptr;
  ov::MenuItemSprite* turnButton_ = nullptr;
  ov::MenuItemSprite* removeButton_ = nullptr;
  JudgeView* judgeView_ = nullptr;  // a child; null without a judge
  std::unique_ptr<LevelJudge> judge_;
  unsigned seenRevision_ = 0;
  unsigned judgedRevision_ = 0;
  float restingSeconds_ = 0.0f;
  bool judging_ = false;
  std::string lastDone_;
  ov::RefPtr<ov::EventListenerTouchOneByOne> touches_;
};

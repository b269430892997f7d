// The field is drawn again after every change: a level is at most 24 pictures, and drawing it
// from the model alone keeps the pictures and the level from ever disagreeing. The layer's own
// touch listener comes before the menus, so a press on a palette cell can become a drag.
#include "ui/workshop/EditorLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "data/GameData.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Clipboard.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuNavigator.h"
#include "game/SceneRouter.h"
#include "game/workshop/LayoutLimits.h"
#include "game/workshop/LayoutRules.h"
#include "game/workshop/LevelCode.h"
#include "game/workshop/LevelInPlay.h"
#include "lib/text/WQTextManager.h"
#include "ui/workshop/EditorModel.h"
#include "ui/workshop/JudgeView.h"
#include "ui/workshop/LevelJudge.h"
#include "ui/workshop/LinkedLevel.h"
#include "ui/workshop/ToolButton.h"
#include "ui/workshop/WorkshopDesk.h"

namespace {

// The window the field is stretched to, and its rows above the field.
constexpr float kWindowW = 1136.0f, kWindowH = 640.0f;
// Heights in window points, counted upwards: the three rows lie above kFieldTop, where the field
// ends.
constexpr float kToolRowY = 612.0f;
constexpr float kPaletteRowY = 546.0f;
constexpr float kTargetRowY = 474.0f;
// The dividing line for touches too: a press at or above it goes to the palette or the menus, and
// a palette item dropped there is not placed.
constexpr float kFieldTop = 440.0f;
// Eight tools from 78 in steps of 140 put the last at 78 + 7 * 140 = 1058, inside the window.
constexpr float kToolPitch = 140.0f, kFirstToolX = 78.0f;
constexpr float kToolScale = 0.88f;
// Cells of 62 on a pitch of 64 leave a gap of 2; cell 0 is centred at 120, cell 1 at 184.
constexpr float kCellPitch = 64.0f, kFirstCellX = 120.0f, kCellSize = 62.0f;
constexpr float kCellPicture = 50.0f;
constexpr float kDragStart = 8.0f;  // points a press moves before it is a drag
constexpr int kTargetStep = 50;
constexpr float kJudgeX = 560.0f;
// An edit restarts the judge only once the level has rested this long, so a run of quick edits
// starts one judgement, not one each.
constexpr float kRestBeforeJudging = 0.35f;
// The message under the item it is about, or at the top of the field for the whole level.
constexpr float kMessageBelowItem = 44.0f;
constexpr float kLevelMessageY = 420.0f;

// The band covers pictures and marks that reach above the field's top edge, while the menus, the
// dragged ghost and the message stay in front of it.
enum LayerZ { Z_BACKDROP = 0, Z_FIELD = 1, Z_MARKS = 2, Z_BAND = 3, Z_MENUS = 4, Z_GHOST = 5 };

// A fixed priority before the menus' scene-graph listeners.
constexpr int kTouchPriority = -2;

const char* const kFont = "hint_font.fnt";

ov::LabelBMFont* label(const std::string& text, float scale) {
  ov::LabelBMFont* made = ov::LabelBMFont::create(text, kFont);
  made->setScale(scale);
  return made;
}

std::string text(const char* key) {
  return WQTextManager::getInstance()->getStringByName(key);
}

// Below the item, kept inside the window.
ov::Vec2 reasonPlace(const WorkshopItem& item) {
  // An item at (50, 60) maps to about (55, 50) in the window. The message then goes to (200, 14):
  // x is raised to its margin of 200, and 50 - 44 = 6 is raised to 14.
  const ov::Vec2 at =
      EditorLayer::toWindow({static_cast<float>(item.x), static_cast<float>(item.y)});
  return {std::clamp(at.x, 200.0f, kWindowW - 200.0f), std::max(at.y - kMessageBelowItem, 14.0f)};
}

// Null for a code without a picture frame, so callers must test the result.
ov::Sprite* itemPicture(int code) {
  const std::string frame = LayoutRules::pictureFrame(code);
  return frame.empty() ? nullptr : ov::Sprite::createWithSpriteFrameName(frame);
}

}  // namespace

// Null when the desk has no level open, since model() dereferences the desk's editor without a
// test.
EditorLayer* EditorLayer::create() {
  if (WorkshopDesk::getInstance()->editor() == nullptr) return nullptr;
  return ov::create<EditorLayer>();
}

EditorLayer::EditorLayer() = default;
EditorLayer::~EditorLayer() = default;

// Asked from the desk at each call instead of being kept here, so the layer and the desk always
// work on the same model.
EditorModel& EditorLayer::model() const {
  return *WorkshopDesk::getInstance()->editor();
}

// Level positions live in a 1024 by 768 space that is stretched to the window, by a different
// factor on each axis: (512, 384) becomes (568, 320). Pictures are placed through this.
ov::Vec2 EditorLayer::toWindow(ov::Vec2 design) {
  return {design.x * kWindowW / 1024.0f, design.y * kWindowH / 768.0f};
}

// The inverse of toWindow. Touch positions must pass through it before they are given to the
// model.
ov::Vec2 EditorLayer::toDesign(ov::Vec2 window) {
  return {window.x * 1024.0f / kWindowW, window.y * 768.0f / kWindowH};
}

// The codes must be known before buildPalette, and the buttons, labels and message must exist
// before refresh, which writes to them without null tests. That is why refresh comes last.
bool EditorLayer::init() {
  if (!BackKeyLayer::init()) return false;
  map_ = model().level().map;
  codes_ = LayoutLimits::codesOfMap(map_);
  const ov::Size window = ov::Director::getInstance()->getWinSize();

  // Large enough for any int: 7 letters, at most 11 characters of number, 4 of extension and the
  // closing zero make 23.
  char backdrop[32];
  std::snprintf(backdrop, sizeof backdrop, "map_bg_%d.png", map_);
  ov::Sprite* field = ov::Sprite::create(backdrop);
  field->setPosition(0.5f * window.width, 0.5f * window.height);
  addChild(field, Z_BACKDROP);
  ov::Sprite* band = ov::Sprite::create("comm_bg.png");
  band->setAnchorPoint({0.5f, 0.0f});
  band->setPosition(0.5f * window.width, kFieldTop);
  // Stretched upwards from its bottom edge to the window's top: in a window 640 high it must fill
  // 200, so a picture 400 high gets a scale of 0.5.
  band->setScaleY((window.height - kFieldTop) / band->getContentSize().height);
  addChild(band, Z_BAND);

  // refresh empties this node and marks_ and fills them again. Keeping them apart puts the marks
  // above the item pictures, whatever the order in which items are drawn.
  field_ = ov::Node::create();
  addChild(field_, Z_FIELD);
  marks_ = ov::Node::create();
  addChild(marks_, Z_MARKS);
  palette_ = ov::Node::create();
  addChild(palette_, Z_MENUS);

  buildTools();
  buildPalette();
  buildTargetRow();
  message_ = label("", 0.72f);
  addChild(message_, Z_GHOST);
  judge_ = LevelJudge::make();
  // Without a judge there is no view either; update returns early in that case, so it may use
  // judgeView_ untested.
  if (judge_ != nullptr) {
    judgeView_ = JudgeView::create();
    judgeView_->setPosition(kJudgeX, kTargetRowY);
    addChild(judgeView_, Z_MENUS);
    // The level as opened is judged at once.
    judgedRevision_ = model().revision() + 1;
  }
  scheduleUpdate();
  refresh();
  return true;
}

// Runs each frame and notices edits by comparing revision numbers, so no editing method has to
// call the judge. A new revision sets the rest time back to zero.
void EditorLayer::update(float dt) {
  if (judge_ == nullptr) return;
  EditorModel& editing = model();
  if (editing.revision() != seenRevision_) {
    seenRevision_ = editing.revision();
    restingSeconds_ = 0.0f;
  }
  restingSeconds_ += dt;
  // An item still held by a drag holds the judgement back, even when it has not moved for longer
  // than the rest time.
  if (judgedRevision_ != seenRevision_ && restingSeconds_ >= kRestBeforeJudging &&
      !editing.dragging()) {
    // Noted before the rules are checked, so a level that breaks one is examined once per revision
    // and not again every frame.
    judgedRevision_ = seenRevision_;
    // Only a level that breaks no rule is handed to the judge. Otherwise the view shows that it is
    // waiting, and judging_ stops the progress below from replacing that.
    judging_ = LayoutRules::allBreaks(editing.level(), LayoutRules::loadedPictures()).empty();
    if (judging_)
      judge_->judge(editing.level());
    else
      judgeView_->showWaiting();
  }
  if (judging_) judgeView_->show(judge_->progress());
}

void EditorLayer::buildTools() {
  ov::Menu* tools = ov::Menu::create();
  tools->setPosition(0.0f, 0.0f);
  addChild(tools, Z_MENUS);
  // For buttons whose state or caption refresh changes, keep is the address of the member to fill;
  // the others pass null.
  const struct {
    const char* key;
    void (EditorLayer::*action)();
    ov::MenuItemSprite** keep;
    ToolButton::Look look;
  } buttons[] = {
      {"workshop_back", &EditorLayer::btnBackCallback, nullptr, ToolButton::Look::Tool},
      {"workshop_undo", &EditorLayer::undo, &undoButton_, ToolButton::Look::Tool},
      {"workshop_redo", &EditorLayer::redo, &redoButton_, ToolButton::Look::Tool},
      {"workshop_grid_on", &EditorLayer::switchGrid, &gridButton_, ToolButton::Look::Tool},
      {"workshop_turn", &EditorLayer::turnChosen, &turnButton_, ToolButton::Look::Tool},
      {"workshop_remove", &EditorLayer::removeChosen, &removeButton_, ToolButton::Look::Tool},
      {"workshop_copy", &EditorLayer::copyCode, nullptr, ToolButton::Look::Tool},
      {"workshop_play", &EditorLayer::play, nullptr, ToolButton::Look::Play},
  };
  float x = kFirstToolX;
  for (const auto& button : buttons) {
    // The action is copied into the lambda, because the table is a local that is gone once this
    // method returns.
    ov::MenuItemSprite* item = ToolButton::create(
        button.key, [this, action = button.action](ov::Ref*) { (this->*action)(); }, button.look);
    item->setScale(kToolScale);
    item->setPosition(x, kToolRowY);
    tools->addChild(item);
    if (button.keep != nullptr) *button.keep = item;
    if (button.look == ToolButton::Look::Play) ov::MenuNavigator::markStartTarget(*item);
    x += kToolPitch;
  }
}

// Called again by arm and turnPage: the cells are thrown away and rebuilt, so the lit cell and the
// arrows follow armed_ and page_.
void EditorLayer::buildPalette() {
  palette_->removeAllChildren();
  paletteMenu_ = ov::Menu::create();
  paletteMenu_->setPosition(0.0f, 0.0f);
  palette_->addChild(paletteMenu_);
  // Rounds up, so a part-filled last page counts: with 10 columns, 23 codes give (23 + 9) / 10 = 3
  // pages.
  const int pages = (static_cast<int>(codes_.size()) + kPaletteColumns - 1) / kPaletteColumns;
  for (int i = 0; i < kPaletteColumns; ++i) {
    const std::size_t index = static_cast<std::size_t>(page_ * kPaletteColumns + i);
    // The last page may have fewer codes than columns.
    if (index >= codes_.size()) break;
    const int code = codes_[index];
    const bool armed = code == armed_;
    // A touch on a cell is claimed by touchBegan before the menus see it, so this callback serves
    // a cell activated without a touch. It places the item at once instead of arming it.
    ov::MenuItemSprite* cell = ov::MenuItemSprite::create(
        ov::Sprite::createWithSpriteFrameName(armed ? "ws_cell_on.png" : "ws_cell.png"),
        ov::Sprite::createWithSpriteFrameName("ws_cell_on.png"),
        [this, code](ov::Ref*) { placeFromPalette(code); });
    cell->setPosition(cellCentre(i));
    if (ov::Sprite* picture = itemPicture(code)) {
      const ov::Size size = picture->getContentSize();
      const float largest = std::max(size.width, size.height);
      // Large pictures shrink and small ones keep their size: 100 by 40 gets 0.5, 40 by 30 stays
      // at 1.
      picture->setScale(largest > kCellPicture ? kCellPicture / largest : 1.0f);
      picture->setPosition(0.5f * kCellSize, 0.5f * kCellSize);
      cell->addChild(picture);
    }
    paletteMenu_->addChild(cell);
  }
  if (pages > 1) {
    for (const int step : {-1, 1}) {
      ov::MenuItemSprite* arrow = ToolButton::create(
          step < 0 ? "workshop_page_back" : "workshop_page_on",
          [this, step](ov::Ref*) { turnPage(step); }, ToolButton::Look::Small);
      arrow->setPosition(step < 0 ? 48.0f : kWindowW - 48.0f, kPaletteRowY);
      // Back is off on the first page and forward on the last.
      arrow->setEnabled(step < 0 ? page_ > 0 : page_ + 1 < pages);
      paletteMenu_->addChild(arrow);
    }
  }
}

void EditorLayer::buildTargetRow() {
  ov::LabelBMFont* caption = label(text("workshop_target"), 0.8f);
  caption->setAnchorPoint({0.0f, 0.5f});
  caption->setPosition(24.0f, kTargetRowY);
  addChild(caption, Z_MENUS);
  // Left empty here; refresh writes the level's target into it.
  targetLabel_ = label("", 0.9f);
  targetLabel_->setPosition(250.0f, kTargetRowY);
  addChild(targetLabel_, Z_MENUS);
  ov::Menu* menu = ov::Menu::create();
  menu->setPosition(0.0f, 0.0f);
  addChild(menu, Z_MENUS);
  const struct {
    const char* key;
    float x;
    ToolButton::Look look;
    std::function<void()> action;
  } buttons[] = {
      {"workshop_less", 180.0f, ToolButton::Look::Small, [this] { changeTarget(-1); }},
      {"workshop_more", 320.0f, ToolButton::Look::Small, [this] { changeTarget(1); }},
      {"workshop_suggest", 450.0f, ToolButton::Look::Tool, [this] { suggestTarget(); }},
  };
  for (const auto& button : buttons) {
    ov::MenuItemSprite* item = ToolButton::create(
        button.key, [action = button.action](ov::Ref*) { action(); }, button.look);
    item->setScale(0.8f);
    item->setPosition(button.x, kTargetRowY);
    menu->addChild(item);
  }
}

ov::Vec2 EditorLayer::cellCentre(int index) const {
  return {kFirstCellX + kCellPitch * static_cast<float>(index), kPaletteRowY};
}

// Gives an index into codes_, counted across pages, or -1 when no cell is hit. On page 1 with 10
// columns, the third cell is index 12.
int EditorLayer::paletteCellAt(ov::Vec2 window) const {
  if (std::abs(window.y - kPaletteRowY) > 0.5f * kCellSize) return -1;
  // Adding a half gives each cell half a pitch on both sides, gaps included: x = 183 gives 63 / 64
  // + 0.5 = 1.48, which is column 1.
  const float column = (window.x - kFirstCellX) / kCellPitch + 0.5f;
  // Tested before the cast, which cuts towards zero and would turn -0.4 into column 0.
  if (column < 0.0f) return -1;
  const int index = page_ * kPaletteColumns + static_cast<int>(column);
  // Without the column test, a press to the right of the last cell would pick a code from the next
  // page.
  if (static_cast<int>(column) >= kPaletteColumns || index >= static_cast<int>(codes_.size()))
    return -1;
  return index;
}

void EditorLayer::turnPage(int steps) {
  const int pages = (static_cast<int>(codes_.size()) + kPaletteColumns - 1) / kPaletteColumns;
  // The clamp needs at least one page. The arrows that lead here are made only when there are two
  // or more.
  page_ = std::clamp(page_ + steps, 0, pages - 1);
  buildPalette();
}

void EditorLayer::onEnter() {
  BackKeyLayer::onEnter();
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  touches_ = ov::EventListenerTouchOneByOne::create();
  // A touch claimed by touchBegan goes no further; one it refuses passes on to the tool buttons
  // and arrows.
  touches_->setSwallowTouches(true);
  touches_->onTouchBegan = [this](ov::Touch* touch, ov::Event*) { return touchBegan(touch); };
  touches_->onTouchMoved = [this](ov::Touch* touch, ov::Event*) { touchMoved(touch); };
  touches_->onTouchEnded = [this](ov::Touch* touch, ov::Event*) { touchEnded(touch); };
  // A cancelled touch ends like a lifted one, so the model's drag is closed and the ghost is
  // removed.
  touches_->onTouchCancelled = [this](ov::Touch* touch, ov::Event*) { touchEnded(touch); };
  // A listener with a fixed priority is not tied to a node, so it is kept in touches_ and onExit
  // takes it out by hand.
  dispatcher->addEventListenerWithFixedPriority(touches_.get(), kTouchPriority);
  auto* keys = ov::EventListenerKeyboard::create();
  keys->onKeyPressed = [this](ov::KeyCode key, ov::Event*) { keyPressed(key); };
  dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

void EditorLayer::onExit() {
  if (touches_ != nullptr)
    ov::Director::getInstance()->getEventDispatcher()->removeEventListener(touches_.get());
  touches_ = nullptr;
  BackKeyLayer::onExit();
}

// Decides what the whole gesture will be: a palette press, a press on the field, or neither, which
// returns false. touchMoved and touchEnded then go by gesture_.
bool EditorLayer::touchBegan(ov::Touch* touch) {
  const ov::Vec2 at = touch->getLocation();
  movedSincePress_ = false;
  // Asked first, because the palette lies above kFieldTop and the test below would give its
  // presses away.
  const int cell = paletteCellAt(at);
  if (cell >= 0) {
    gesture_ = Gesture::FromPalette;
    pressedCode_ = codes_[static_cast<std::size_t>(cell)];
    return true;
  }
  if (at.y >= kFieldTop) return false;
  EditorModel& editing = model();
  int index = editing.itemAt(toDesign(at), LayoutRules::loadedPictures());
  // An item under the finger wins over the armed code, so an armed palette still lets items be
  // picked up. A new one is placed only where the press hits nothing.
  if (index == EditorModel::kNothing && armed_ != 0) {
    index = editing.place(armed_, toDesign(at));
    if (index == EditorModel::kNothing) showMessage(text("workshop_full"));
  }
  editing.choose(index);
  if (index != EditorModel::kNothing) {
    // Applies to an item placed by this same press as well, so it can be moved before the finger
    // lifts.
    editing.beginDrag(index);
    gesture_ = Gesture::Item;
  }
  refresh();
  // Claimed even when nothing was hit; gesture_ is then None and the moves are ignored.
  return true;
}

void EditorLayer::touchMoved(ov::Touch* touch) {
  const ov::Vec2 at = touch->getLocation();
  // Once set it stays set for the gesture, so a finger that returns to its start still counts as a
  // drag. Exactly 8 points is still a tap.
  if ((at - touch->getStartLocation()).length() > kDragStart) movedSincePress_ = true;
  // A field item follows the finger from the first move, without waiting for the drag distance.
  if (gesture_ == Gesture::Item) {
    model().dragTo(toDesign(at));
    refresh();
  } else if (gesture_ == Gesture::FromPalette && movedSincePress_) {
    // Made on the first move past the drag distance, then just moved. A code without a picture
    // gets no ghost but can still be dropped.
    if (ghost_ == nullptr) {
      ghost_ = itemPicture(pressedCode_);
      if (ghost_ == nullptr) return;
      ghost_->setOpacity(200);
      addChild(ghost_, Z_GHOST);
    }
    ghost_->setPosition(at);
  }
}

void EditorLayer::touchEnded(ov::Touch* touch) {
  const ov::Vec2 at = touch->getLocation();
  if (gesture_ == Gesture::Item) model().endDrag();
  if (gesture_ == Gesture::FromPalette) {
    if (ghost_ != nullptr) {
      removeChild(ghost_, true);
      // Cleared so the next palette drag makes a new ghost instead of moving a removed one.
      ghost_ = nullptr;
    }
    // A press that stayed in place arms its code, or disarms it if it was armed already; 0 means
    // nothing is armed. A drag let go over the field places the item, and one let go on the band
    // does nothing.
    if (!movedSincePress_) {
      arm(pressedCode_ == armed_ ? 0 : pressedCode_);
    } else if (at.y < kFieldTop) {
      GameData::getInstance()->playSoundEffect("button.wav");
      if (model().place(pressedCode_, toDesign(at)) == EditorModel::kNothing)
        showMessage(text("workshop_full"));
    }
  }
  gesture_ = Gesture::None;
  refresh();
}

void EditorLayer::arm(int code) {
  armed_ = code;
  // The lit cell is chosen while the palette is built, so a change of the armed code needs a
  // rebuild.
  buildPalette();
}

void EditorLayer::placeFromPalette(int code) {
  // With no finger position to go by, the item lands at a fixed point: (512, 260) in the level is
  // about (568, 217) in the window, halfway across and well below kFieldTop.
  if (model().place(code, {512.0f, 260.0f}) == EditorModel::kNothing)
    showMessage(text("workshop_full"));
  refresh();
}

// Like the handlers that follow, up to suggestTarget, it changes the model and then calls refresh;
// without that call the screen would go on showing the old level.
void EditorLayer::undo() {
  model().undo();
  refresh();
}

void EditorLayer::redo() {
  model().redo();
  refresh();
}

void EditorLayer::switchGrid() {
  model().setSnap(!model().snaps());
  refresh();
}

void EditorLayer::turnChosen() {
  model().turnChosen();
  refresh();
}

void EditorLayer::removeChosen() {
  model().removeChosen();
  refresh();
}

void EditorLayer::changeTarget(int steps) {
  // One press moves the target by 50: from 500, less gives 450 and more gives 550.
  model().setTarget(model().level().target + steps * kTargetStep);
  refresh();
}

void EditorLayer::suggestTarget() {
  model().suggestTarget();
  refresh();
}

void EditorLayer::copyCode() {
  WorkshopDesk::getInstance()->saveOpen();
  ov::setClipboardText(LinkedLevel::shareText(LevelCode::encode(model().level())));
  // There is no refresh here, as the level has not changed.
  showMessage(text("workshop_copied"));
}

void EditorLayer::play() {
  const std::vector<RuleBreak> broken =
      LayoutRules::allBreaks(model().level(), LayoutRules::loadedPictures());
  if (!broken.empty()) {
    showMessage(text("workshop_fix_first"));
    return;
  }
  // Saved and handed over before the scene is replaced, because this layer goes away with its
  // scene. The screen passed along is the editor's own.
  WorkshopDesk::getInstance()->saveOpen();
  LevelInPlay::begin(model().level(), Screen::WorkshopEditor);
  SceneRouter::replaceWith(Screen::Game);
}

void EditorLayer::btnBackCallback() {
  GameData::getInstance()->playSoundEffect("button.wav");
  WorkshopDesk* desk = WorkshopDesk::getInstance();
  // Saving comes before close, while the level is still open on the desk.
  desk->saveOpen();
  desk->close();
  SceneRouter::replaceWith(Screen::Workshop);
}

void EditorLayer::keyPressed(ov::KeyCode key) {
  EditorModel& editing = model();
  const int items = static_cast<int>(editing.level().items.size());
  switch (key) {
    case ov::KeyCode::W:
      // y grows upwards, so W adds to it and S takes away.
      editing.nudge(0, 1);
      break;
    case ov::KeyCode::S:
      editing.nudge(0, -1);
      break;
    case ov::KeyCode::A:
      editing.nudge(-1, 0);
      break;
    case ov::KeyCode::D:
      editing.nudge(1, 0);
      break;
    case ov::KeyCode::Tab:
      // Steps through the items and wraps round: with three items, 2 is followed by 0. The test
      // avoids a remainder by zero in an empty level.
      if (items > 0) editing.choose((editing.chosen() + 1) % items);
      break;
    case ov::KeyCode::X:
      editing.removeChosen();
      break;
    case ov::KeyCode::R:
      editing.turnChosen();
      break;
    case ov::KeyCode::Z:
      editing.undo();
      break;
    case ov::KeyCode::Y:
      editing.redo();
      break;
    case ov::KeyCode::G:
      editing.setSnap(!editing.snaps());
      break;
    case ov::KeyCode::C:
      // These two return without refresh, so a message they have just shown is not used up by a
      // redraw.
      copyCode();
      return;
    case ov::KeyCode::P:
      play();
      return;
    default:
      return;
  }
  refresh();
}

// Shows the line at once and also keeps it in lastDone_, because many callers refresh straight
// afterwards and refresh rewrites the message. The line so lasts through the next refresh and goes
// at the one after.
void EditorLayer::showMessage(const std::string& line) {
  lastDone_ = line;
  message_->setString(line);
  message_->setPosition(0.5f * kWindowW, kLevelMessageY);
}

std::string EditorLayer::messageText() const {
  return message_->getString();
}

// Rebuilds everything that depends on the model: pictures, marks, message, target and button
// states. It reads the model and never changes it, so it may be called at any time after init.
void EditorLayer::refresh() {
  EditorModel& editing = model();
  const WorkshopLevel& level = editing.level();
  field_->removeAllChildren();
  marks_->removeAllChildren();
  for (std::size_t i = 0; i < level.items.size(); ++i) {
    const WorkshopItem& item = level.items[i];
    ov::Sprite* picture = itemPicture(item.code);
    // An item without a picture is not drawn, but it stays in the level and can still be marked
    // below.
    if (picture == nullptr) continue;
    picture->setPosition(toWindow({static_cast<float>(item.x), static_cast<float>(item.y)}));
    if (item.turned) picture->setScaleX(-1.0f);
    // Animals are drawn in front of the other items, whatever their order in the level.
    field_->addChild(picture, LayoutLimits::isAnimal(item.code) ? 1 : 0);
  }
  const std::vector<RuleBreak> broken =
      LayoutRules::allBreaks(level, LayoutRules::loadedPictures());
  std::string reason;
  ov::Vec2 reasonAt(0.5f * kWindowW, kLevelMessageY);
  for (const RuleBreak& rule : broken) {
    // A rule can name two items, and both get a mark; a negative index means there is none. A rule
    // about the whole level therefore adds no mark, just its reason.
    for (const int index : {rule.item, rule.other}) {
      if (index < 0) continue;
      const WorkshopItem& item = level.items[static_cast<std::size_t>(index)];
      ov::Sprite* mark = ov::Sprite::createWithSpriteFrameName("ws_rule.png");
      mark->setPosition(toWindow({static_cast<float>(item.x), static_cast<float>(item.y)}));
      marks_->addChild(mark);
    }
    // The chosen item's reason first, else the first one broken.
    if (reason.empty() || (rule.item >= 0 && rule.item == editing.chosen())) {
      // If several rules have the chosen item as their first, each replaces the one before: for
      // rules on items 4, 2 and 2 with 2 chosen, the third one's reason stays.
      reason = text(LayoutRules::textKey(rule.rule));
      reasonAt = rule.item < 0 ? ov::Vec2(0.5f * kWindowW, kLevelMessageY)
                               : reasonPlace(level.items[static_cast<std::size_t>(rule.item)]);
    }
  }
  if (editing.chosen() != EditorModel::kNothing) {
    const WorkshopItem& item = level.items[static_cast<std::size_t>(editing.chosen())];
    ov::Sprite* ring = ov::Sprite::createWithSpriteFrameName("ws_chosen.png");
    ring->setPosition(toWindow({static_cast<float>(item.x), static_cast<float>(item.y)}));
    marks_->addChild(ring);
  }
  targetLabel_->setString(std::to_string(level.target));
  undoButton_->setEnabled(editing.canUndo());
  redoButton_->setEnabled(editing.canRedo());
  // The caption tells the present state of the grid, so it is set again at each refresh, also when
  // the G key changed it.
  ToolButton::setCaption(gridButton_,
                         text(editing.snaps() ? "workshop_grid_on" : "workshop_grid_off"));
  const bool chosen = editing.chosen() != EditorModel::kNothing;
  removeButton_->setEnabled(chosen);
  // Only animals can be turned. The test for a choice must come first, or kNothing would be used
  // as an index into the items.
  turnButton_->setEnabled(
      chosen &&
      LayoutLimits::isAnimal(level.items[static_cast<std::size_t>(editing.chosen())].code));
  // A broken rule's reason takes precedence over the last message. That message is cleared below
  // in either case, so it does not come back once the rule is mended.
  message_->setString(reason.empty() ? lastDone_ : reason);
  message_->setPosition(reason.empty() ? ov::Vec2(0.5f * kWindowW, kLevelMessageY) : reasonAt);
  lastDone_.clear();
}

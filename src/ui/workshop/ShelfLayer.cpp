/*
 * Builds the list of saved levels and turns its buttons into desk operations and scene changes.
 * init() lays out the fixed parts once, while showPage() rebuilds the rows and arrows from the
 * shelf after a page turn or a deletion. The levels themselves stay in WorkshopDesk; this layer
 * keeps the page number, the map for a new level and pointers to the nodes it changes later. New,
 * edit and paste put an editor on the desk before the editor screen replaces this one.
 */
#include "ui/workshop/ShelfLayer.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "data/GameData.h"
#include "engine/platform/Clipboard.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuNavigator.h"
#include "game/SceneRouter.h"
#include "game/workshop/LayoutRules.h"
#include "game/workshop/LevelCode.h"
#include "game/workshop/LevelInPlay.h"
#include "lib/text/WQTextManager.h"
#include "ui/mode/ScreenBorders.h"
#include "ui/workshop/LinkedLevel.h"
#include "ui/workshop/ToolButton.h"
#include "ui/workshop/WorkshopDesk.h"

namespace {

constexpr const char* kFont = "hint_font.fnt";
constexpr float kTitleY = 580.0f;
constexpr float kFirstRowY = 500.0f, kRowPitch = 70.0f;
constexpr float kRowTextX = 170.0f;
constexpr float kBottomY = 80.0f;
constexpr float kMessageY = 135.0f;
enum LayerZ { Z_BACKDROP = 0, Z_TEXT = 3, Z_MENUS = 4 };

std::string text(const char* key) {
  return WQTextManager::getInstance()->getStringByName(key);
}

// Maps count from 0 in the data and from 1 on the screen, so map 2 is shown as 3.
std::string mapCaption(int map) {
  return text("workshop_map") + " " + std::to_string(map + 1);
}

std::string rowText(const WorkshopLevel& level) {
  return mapCaption(level.map) + "   " + std::to_string(level.items.size()) + " " +
         text("workshop_items") + "   " + text("workshop_target") + " " +
         std::to_string(level.target);
}

// Negative progress marks a closed map. The number is used as an index unchecked, so callers keep
// it within 0..3.
bool mapOpen(int map) {
  return GameData::getInstance()->mapProgress[static_cast<std::size_t>(map)] >= 0;
}

}  // namespace

ShelfLayer* ShelfLayer::create() {
  return ov::create<ShelfLayer>();
}

bool ShelfLayer::init() {
  if (!BackKeyLayer::init()) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  ov::Sprite* background = ov::Sprite::create("comm_bg.png");
  background->setPosition(0.5f * window.width, 0.5f * window.height);
  addChild(background, Z_BACKDROP);
  ScreenBorders::addTo(this);
  ov::MenuItemSprite* back = addBackButton(Z_MENUS);

  ov::LabelBMFont* title = ov::LabelBMFont::create(text("workshop_title"), "btnFont.fnt");
  title->setPosition(0.5f * window.width, kTitleY);
  addChild(title, Z_TEXT);
  message_ = ov::LabelBMFont::create("", kFont);
  message_->setPosition(0.5f * window.width, kMessageY);
  message_->setScale(0.8f);
  addChild(message_, Z_TEXT);

  // The current map is forced into the 0..3 that nextMap() cycles through; if that one is closed,
  // map 0 is taken without a further check.
  newMap_ = std::clamp(static_cast<int>(GameData::getInstance()->currentMap.getValue()), 0, 3);
  if (!mapOpen(newMap_)) newMap_ = 0;
  ov::Node* bottom = back->getParent();
  const struct {
    const char* key;
    float x;
    std::function<void()> action;
    ToolButton::Look look;
  } buttons[] = {
      {"workshop_new", 0.3f, [this] { newLevel(); }, ToolButton::Look::Play},
      {"workshop_map", 0.5f, [this] { nextMap(); }, ToolButton::Look::Tool},
      {"workshop_paste", 0.7f, [this] { paste(); }, ToolButton::Look::Tool},
  };
  for (const auto& button : buttons) {
    // The action is copied into the callback because the array is gone once init() returns.
    ov::MenuItemSprite* item = ToolButton::create(
        button.key, [action = button.action](ov::Ref*) { action(); }, button.look);
    item->setPosition(button.x * window.width, kBottomY);
    bottom->addChild(item);
    if (button.look == ToolButton::Look::Play) ov::MenuNavigator::markStartTarget(*item);
    // Kept because nextMap() rewrites this caption. The string_view compares the characters, where
    // two literals' addresses need not match.
    if (std::string_view(button.key) == "workshop_map") mapButton_ = item;
  }
  ToolButton::setCaption(mapButton_, mapCaption(newMap_));
  showPage();
  return true;
}

// Drops the old rows and builds the current page afresh, so it can be called at any time after the
// shelf or page_ has changed.
void ShelfLayer::showPage() {
  if (rows_ != nullptr) removeChild(rows_, true);
  if (rowTexts_ != nullptr) removeChild(rowTexts_, true);
  rows_ = ov::Menu::create();
  rows_->setPosition(0.0f, 0.0f);
  addChild(rows_, Z_MENUS);
  rowTexts_ = ov::Node::create();
  addChild(rowTexts_, Z_TEXT);
  const std::vector<WorkshopLevel>& shelf = WorkshopDesk::getInstance()->shelf();
  // Rounded up, with one page even for an empty shelf: 11 levels at 5 a page give (11 + 4) / 5 =
  // 3.
  const int pages = std::max(1, (static_cast<int>(shelf.size()) + kRowsPerPage - 1) / kRowsPerPage);
  // A deletion can leave page_ past the end: when 6 levels become 5, page 1 no longer exists and
  // page 0 is shown.
  page_ = std::clamp(page_, 0, pages - 1);
  if (shelf.empty()) {
    ov::LabelBMFont* empty = ov::LabelBMFont::create(text("workshop_empty"), kFont);
    empty->setPosition(568.0f, kFirstRowY - kRowPitch);
    rowTexts_->addChild(empty);
  }
  for (int row = 0; row < kRowsPerPage; ++row) {
    // Row 2 of page 1 is shelf level 7; the last page stops early when the shelf runs out.
    const int index = page_ * kRowsPerPage + row;
    if (index >= static_cast<int>(shelf.size())) break;
    const float y = kFirstRowY - kRowPitch * static_cast<float>(row);
    ov::LabelBMFont* line =
        ov::LabelBMFont::create(rowText(shelf[static_cast<std::size_t>(index)]), kFont);
    line->setAnchorPoint({0.0f, 0.5f});
    line->setScale(0.85f);
    line->setPosition(kRowTextX, y);
    rowTexts_->addChild(line);
    const struct {
      const char* key;
      float x;
      void (ShelfLayer::*action)(int);
    } buttons[] = {
        {"workshop_edit", 700.0f, &ShelfLayer::edit},
        {"workshop_play", 850.0f, &ShelfLayer::play},
        {"workshop_delete", 1000.0f, &ShelfLayer::remove},
    };
    for (const auto& button : buttons) {
      // The callback holds the shelf index, not the row. A deletion shifts the later indexes,
      // which is why remove() rebuilds the page.
      ov::MenuItemSprite* item = ToolButton::create(
          button.key, [this, action = button.action, index](ov::Ref*) { (this->*action)(index); },
          button.action == &ShelfLayer::play ? ToolButton::Look::Play : ToolButton::Look::Tool);
      item->setScale(0.85f);
      item->setPosition(button.x, y);
      rows_->addChild(item);
    }
  }
  if (pages > 1) {
    for (const int step : {-1, 1}) {
      ov::MenuItemSprite* arrow = ToolButton::create(
          step < 0 ? "workshop_page_back" : "workshop_page_on",
          [this, step](ov::Ref*) {
            page_ += step;
            showPage();
          },
          ToolButton::Look::Small);
      // Level with the middle of the five rows: 500 - 2 * 70 = 360.
      arrow->setPosition(step < 0 ? 100.0f : 1036.0f, kFirstRowY - 2 * kRowPitch);
      // An arrow is disabled where it would leave the shelf: with 3 pages the forward one works on
      // pages 0 and 1 and is off on page 2.
      arrow->setEnabled(step < 0 ? page_ > 0 : page_ + 1 < pages);
      rows_->addChild(arrow);
    }
  }
}

void ShelfLayer::btnBackCallback() {
  GameData::getInstance()->playSoundEffect("button.wav");
  SceneRouter::replaceWith(Screen::Map);
}

void ShelfLayer::newLevel() {
  WorkshopDesk::getInstance()->openNew(newMap_);
  SceneRouter::replaceWith(Screen::WorkshopEditor);
}

void ShelfLayer::nextMap() {
  // Tries the other three maps in a circle and the present one last: from map 2 the order is 3, 0,
  // 1, 2. With no other map open the choice stays as it was.
  for (int step = 1; step <= 4; ++step) {
    const int map = (newMap_ + step) % 4;
    if (!mapOpen(map)) continue;
    newMap_ = map;
    break;
  }
  ToolButton::setCaption(mapButton_, mapCaption(newMap_));
}

void ShelfLayer::edit(int index) {
  // The desk refuses an index off the shelf, and then this screen stays.
  if (WorkshopDesk::getInstance()->open(index)) SceneRouter::replaceWith(Screen::WorkshopEditor);
}

void ShelfLayer::play(int index) {
  const std::vector<WorkshopLevel>& shelf = WorkshopDesk::getInstance()->shelf();
  if (index < 0 || index >= static_cast<int>(shelf.size())) return;
  const WorkshopLevel level = shelf[static_cast<std::size_t>(index)];
  // Saving checks no layout rules, so the shelf can hold an unfinished level; it has to pass here
  // before it is played.
  if (!LayoutRules::breaksOnItsMap(level).empty()) {
    showMessage(text("workshop_fix_first"));
    return;
  }
  LevelInPlay::begin(level, Screen::Workshop);
  SceneRouter::replaceWith(Screen::Game);
}

void ShelfLayer::remove(int index) {
  WorkshopDesk::getInstance()->remove(index);
  showPage();
}

void ShelfLayer::paste(const std::string& code) {
  // Four code lengths are asked for because the clipboard may hold a whole link, from which
  // codeOf() cuts the code.
  const std::string pasted = code.empty() ? ov::clipboardText(LevelCode::kMaxLength * 4) : code;
  WorkshopLevel level;
  const CodeReading reading = LevelCode::decode(LinkedLevel::codeOf(pasted), level);
  if (!reading.ok()) {
    showMessage(text(LevelCode::textKey(reading)));
    return;
  }
  // Unlike newLevel(), this saves at once, so a pasted level with items is on the shelf even if
  // the player changes nothing in the editor.
  WorkshopDesk::getInstance()->openCopy(level);
  SceneRouter::replaceWith(Screen::WorkshopEditor);
}

void ShelfLayer::showMessage(const std::string& line) {
  message_->setString(line);
}

std::string ShelfLayer::messageText() const {
  return message_->getString();
}

// The history keeps whole levels: a level is at most 24 items, so a snapshot is cheaper than
// describing each kind of change and its reverse.
#include "ui/workshop/EditorModel.h"

#include <algorithm>
#include <cmath>

#include "game/workshop/LayoutLimits.h"

namespace {

// The design space against the window the field is stretched to.
constexpr float kDesignPerWindowX = 1024.0f / 1136.0f, kDesignPerWindowY = 768.0f / 640.0f;
// History kept, in steps; the oldest go first.
constexpr std::size_t kHistory = 200;

// Rounds a design coordinate to a whole point or, with the snap, to the nearest multiple of kGrid,
// halves going away from zero: 23 becomes 16, 24 becomes 32.
int snapped(float value, bool snap) {
  if (!snap) return static_cast<int>(std::lround(value));
  return static_cast<int>(std::lround(value / EditorModel::kGrid)) * EditorModel::kGrid;
}

}  // namespace

// The target counts as following the field when the level arrives with exactly the suggested one.
// This reads level_, not the moved-from parameter, so level_ must stay declared before
// targetFollows_.
EditorModel::EditorModel(WorkshopLevel level)
    : level_(std::move(level)),
      targetFollows_(level_.target ==
                     LayoutLimits::suggestedTarget(LayoutRules::fieldWorth(level_))) {}

void EditorModel::choose(int index) {
  chosen_ = index >= 0 && index < static_cast<int>(level_.items.size()) ? index : kNothing;
}

WorkshopItem EditorModel::placed(int code, ov::Vec2 at) const {
  WorkshopItem item;
  item.code = code;
  item.x = snapped(at.x, snap_);
  item.y = std::clamp(snapped(at.y, snap_), kLayoutMinY, kLayoutMaxY);
  // The side is judged on the snapped x: with the snap, an animal at -7 rounds to 0 and stays in
  // the field, while one at -9 rounds to -16 and goes to kLayoutMinX.
  if (LayoutLimits::isAnimal(code) && item.x < 0)
    item.x = kLayoutMinX;
  else if (LayoutLimits::isAnimal(code) && item.x > kLayoutFieldRight)
    item.x = kLayoutMaxX;
  else
    item.x = std::clamp(item.x, 0, kLayoutFieldRight);
  return item;
}

// remember() has to run before the item is added and followField() after it, so that the history
// step holds the old level and the target counts the new item.
int EditorModel::place(int code, ov::Vec2 at) {
  if (static_cast<int>(level_.items.size()) >= kMaxLayoutItems) return kNothing;
  remember();
  level_.items.push_back(placed(code, at));
  chosen_ = static_cast<int>(level_.items.size()) - 1;
  followField();
  changed();
  return chosen_;
}

void EditorModel::beginDrag(int index) {
  choose(index);
  if (chosen_ == kNothing) return;
  dragged_ = chosen_;
  beforeDrag_ = level_;
}

void EditorModel::dragTo(ov::Vec2 at) {
  if (dragged_ == kNothing) return;
  WorkshopItem& item = level_.items[static_cast<std::size_t>(dragged_)];
  const WorkshopItem moved = placed(item.code, at);
  // Pointer moves that stay within one grid cell end here and do not raise the revision.
  if (moved.x == item.x && moved.y == item.y) return;
  item.x = moved.x;
  item.y = moved.y;
  ++revision_;
}

// Pushes the level saved by beginDrag(), since level_ has already moved. A drag that ends where it
// began adds no step and keeps the redo history.
void EditorModel::endDrag() {
  if (dragged_ == kNothing) return;
  dragged_ = kNothing;
  if (level_ == beforeDrag_) return;
  undo_.push_back({beforeDrag_, chosen_});
  if (undo_.size() > kHistory) undo_.erase(undo_.begin());
  redo_.clear();
}

void EditorModel::nudge(int stepsRight, int stepsUp) {
  if (chosen_ == kNothing) return;
  const WorkshopItem& item = level_.items[static_cast<std::size_t>(chosen_)];
  const int step = snap_ ? kGrid : 1;
  // dragTo() snaps this point again, so with the snap an item at 20 stepped right aims at 36 and
  // lands on 32.
  const ov::Vec2 to(static_cast<float>(item.x + stepsRight * step),
                    static_cast<float>(item.y + stepsUp * step));
  beginDrag(chosen_);
  dragTo(to);
  endDrag();
}

bool EditorModel::removeChosen() {
  if (chosen_ == kNothing) return false;
  remember();
  level_.items.erase(level_.items.begin() + chosen_);
  // The erase moves later items down by one, so the old index would now mean another item or none.
  chosen_ = kNothing;
  followField();
  changed();
  return true;
}

bool EditorModel::turnChosen() {
  if (chosen_ == kNothing ||
      !LayoutLimits::isAnimal(level_.items[static_cast<std::size_t>(chosen_)].code))
    return false;
  remember();
  WorkshopItem& item = level_.items[static_cast<std::size_t>(chosen_)];
  item.turned = !item.turned;
  changed();
  return true;
}

void EditorModel::setTarget(int target) {
  targetFollows_ = false;
  // Clamped before the comparison, so stepping past a limit already reached adds no history step.
  target = std::clamp(target, kMinLayoutTarget, kMaxLayoutTarget);
  if (target == level_.target) return;
  remember();
  level_.target = target;
  changed();
}

void EditorModel::suggestTarget() {
  const int suggested = LayoutLimits::suggestedTarget(LayoutRules::fieldWorth(level_));
  targetFollows_ = true;
  if (suggested == level_.target) return;
  remember();
  level_.target = suggested;
  changed();
}

void EditorModel::followField() {
  if (targetFollows_)
    level_.target = LayoutLimits::suggestedTarget(LayoutRules::fieldWorth(level_));
}

bool EditorModel::undo() {
  if (undo_.empty()) return false;
  redo_.push_back({level_, chosen_});
  level_ = undo_.back().level;
  chosen_ = undo_.back().chosen;
  undo_.pop_back();
  choose(chosen_);
  // Counts up instead of returning to the old number, so a reader comparing revisions sees the
  // undo as a change.
  ++revision_;
  return true;
}

bool EditorModel::redo() {
  if (redo_.empty()) return false;
  // Pushed directly, because remember() would clear the redo_ that is read next.
  undo_.push_back({level_, chosen_});
  level_ = redo_.back().level;
  chosen_ = redo_.back().chosen;
  redo_.pop_back();
  choose(chosen_);
  ++revision_;
  return true;
}

int EditorModel::itemAt(ov::Vec2 at, const ItemPictureSize& pictureSize) const {
  // Later items lie on top, so the search starts at the end. Picture sizes are scaled from window
  // to design points: a height of 100 becomes 120 and reaches 60 above and below the item.
  for (int i = static_cast<int>(level_.items.size()) - 1; i >= 0; --i) {
    const WorkshopItem& item = level_.items[static_cast<std::size_t>(i)];
    const ov::Size picture = pictureSize(item.code);
    const float halfW = 0.5f * picture.width * kDesignPerWindowX;
    const float halfH = 0.5f * picture.height * kDesignPerWindowY;
    if (std::fabs(at.x - static_cast<float>(item.x)) <= halfW &&
        std::fabs(at.y - static_cast<float>(item.y)) <= halfH)
      return i;
  }
  return kNothing;
}

void EditorModel::remember() {
  undo_.push_back({level_, chosen_});
  if (undo_.size() > kHistory) undo_.erase(undo_.begin());
  redo_.clear();
}

void EditorModel::changed() {
  ++revision_;
}

// The guess is a person's: counted from the clear part of the frame, with a typical field when
// the fog leaves nothing to count.
#include "game/sim/UnseenField.h"

#include <algorithm>
#include <cmath>

#include "game/sim/ShotPlanner.h"

namespace {

// With nothing in sight, a person assumes a typical field: about this many items over the field
// and this worth each.
constexpr float kTypicalItems = 15.0f;
constexpr float kTypicalWorth = 100.0f;
// The claw's catch box (a share of the claw's width on each side of the rope) and a typical
// item's picture make the width of the path along which a claw catches what lies there.
constexpr float kCatchShare = 0.3f;
constexpr float kTypicalItemWidth = 40.0f;

int fieldCells(const FieldView& view) {
  float top = view.window.height;
  for (const SeenPlayer& player : view.players)
    for (const SeenHook& hook : player.hooks) top = std::min(top, hook.origin.y);
  const float step = view.unseenStep;
  return static_cast<int>(std::ceil(view.window.width / step - 0.5f)) *
         static_cast<int>(std::ceil(top / step - 0.5f));
}

}  // namespace

UnseenField UnseenField::of(const FieldView& view) {
  UnseenField field;
  if (view.unseen.empty() || view.unseenStep <= 0.0f) return field;
  field.hiddenCells_ = static_cast<int>(view.unseen.size());
  field.cellStep_ = view.unseenStep;
  int paying = 0;
  float worth = 0.0f;
  for (const SeenItem& item : view.items) {
    const float each = ShotPlanner::worthOf(view, item);
    if (each <= 0.0f) continue;
    ++paying;
    worth += each;
  }
  const int cells = std::max(fieldCells(view), field.hiddenCells_ + 1);
  if (paying == 0 || field.hiddenCells_ == cells) {
    field.itemsPerCell_ = kTypicalItems / static_cast<float>(cells);
    field.worth_ = kTypicalWorth * view.valueRate;
  } else {
    field.itemsPerCell_ = static_cast<float>(paying) / static_cast<float>(cells - field.hiddenCells_);
    field.worth_ = worth / static_cast<float>(paying);
  }
  return field;
}

float UnseenField::catchChance(int cells, const SeenHook& hook) const {
  if (cells <= 0 || cellStep_ <= 0.0f) return 0.0f;
  const float path = 2.0f * kCatchShare * hook.claw.width + kTypicalItemWidth;
  const float expected = static_cast<float>(cells) * itemsPerCell_ * path / cellStep_;
  return 1.0f - std::exp(-expected);
}

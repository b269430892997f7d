// The editor's level and history: places snap to the grid and stay in the field, an animal that
// leaves the window goes to the edge it walks in from, a drag is one step, undo and redo walk the
// steps both ways, and the target follows the field until it is set by hand.
#include <gtest/gtest.h>

#include "game/workshop/LayoutLimits.h"
#include "ui/workshop/EditorModel.h"

namespace {

WorkshopLevel emptyLevel() {
  WorkshopLevel level;
  level.target = kMinLayoutTarget;
  return level;
}

TEST(EditorModelTest, PlacesSnapAndStayInTheField) {
  EditorModel editor(emptyLevel());
  const struct {
    int code;
    ov::Vec2 at;
    bool snap;
    int x, y;
  } cases[] = {
      {24, {103.0f, 205.0f}, true, 96, 208},    // to the grid
      {24, {103.0f, 205.0f}, false, 103, 205},  // as dropped
      {24, {-30.0f, 700.0f}, true, 0, 498},     // a valuable kept on screen, below the bars
      {252, {-30.0f, 300.0f}, true, -50, 304},  // an animal to the left edge it walks in from
      {252, {1040.0f, 0.0f}, true, 1068, 22},   // and to the right one
  };
  for (const auto& one : cases) {
    editor.setSnap(one.snap);
    const int index = editor.place(one.code, one.at);
    ASSERT_EQ(index, editor.chosen());
    const WorkshopItem& item = editor.level().items[static_cast<std::size_t>(index)];
    EXPECT_EQ(item.x, one.x) << one.at.x << " " << one.at.y;
    EXPECT_EQ(item.y, one.y) << one.at.x << " " << one.at.y;
  }
}

TEST(EditorModelTest, ADragIsOneStepAndUndoAndRedoWalkTheSteps) {
  EditorModel editor(emptyLevel());
  editor.place(24, {200.0f, 200.0f});
  editor.place(25, {400.0f, 200.0f});
  const WorkshopLevel placed = editor.level();
  editor.beginDrag(0);
  for (float x = 210.0f; x <= 600.0f; x += 30.0f) editor.dragTo({x, 300.0f});
  editor.endDrag();
  const WorkshopLevel dragged = editor.level();
  EXPECT_NE(dragged, placed);
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.level(), placed);
  ASSERT_TRUE(editor.redo());
  EXPECT_EQ(editor.level(), dragged);
  ASSERT_TRUE(editor.undo());
  ASSERT_TRUE(editor.undo());
  ASSERT_TRUE(editor.undo());
  EXPECT_TRUE(editor.level().items.empty());
  EXPECT_FALSE(editor.undo());
  // A new change after undoing drops what could have been redone.
  editor.place(26, {300.0f, 300.0f});
  EXPECT_FALSE(editor.canRedo());
}

TEST(EditorModelTest, OnlyAnimalsTurnAndRemovedItemsComeBackWithUndo) {
  EditorModel editor(emptyLevel());
  editor.place(24, {200.0f, 200.0f});
  EXPECT_FALSE(editor.turnChosen());
  editor.place(252, {500.0f, 200.0f});
  EXPECT_TRUE(editor.turnChosen());
  EXPECT_TRUE(editor.level().items[1].turned);
  editor.choose(0);
  EXPECT_TRUE(editor.removeChosen());
  EXPECT_EQ(editor.level().items.size(), 1u);
  EXPECT_EQ(editor.chosen(), EditorModel::kNothing);
  EXPECT_FALSE(editor.removeChosen());
  editor.undo();
  EXPECT_EQ(editor.level().items.front().code, 24);
}

TEST(EditorModelTest, TheTargetFollowsTheFieldUntilSetByHand) {
  EditorModel editor(emptyLevel());
  editor.place(25, {200.0f, 200.0f});
  editor.place(25, {400.0f, 200.0f});
  EXPECT_EQ(editor.level().target, LayoutLimits::suggestedTarget(600));
  editor.setTarget(170);
  editor.place(25, {600.0f, 200.0f});
  EXPECT_EQ(editor.level().target, 170);
  editor.suggestTarget();
  EXPECT_EQ(editor.level().target, LayoutLimits::suggestedTarget(900));
  editor.setTarget(99999);
  EXPECT_EQ(editor.level().target, kMaxLayoutTarget);
}

TEST(EditorModelTest, ALevelTakesNoMoreThanItsLimitOfItems) {
  EditorModel editor(emptyLevel());
  for (int i = 0; i < kMaxLayoutItems; ++i)
    EXPECT_NE(editor.place(6, {40.0f * i, 100.0f}), EditorModel::kNothing);
  const unsigned revision = editor.revision();
  EXPECT_EQ(editor.place(6, {500.0f, 300.0f}), EditorModel::kNothing);
  EXPECT_EQ(editor.revision(), revision);
  EXPECT_EQ(static_cast<int>(editor.level().items.size()), kMaxLayoutItems);
}

}  // namespace

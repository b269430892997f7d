// What the editor edits, without any picture: the level, the chosen item, the grid snap and the
// undo and redo history. Every change is one step of the history (a whole drag is one step),
// keeps the items inside the field and moves an animal that leaves the window to the edge it
// walks in from. Positions are in the layouts' 1024 x 768 design space.
#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "game/workshop/LayoutRules.h"
#include "game/workshop/WorkshopLevel.h"

class EditorModel {
 public:
  static constexpr int kGrid = 16;  // design points between snapped places
  static constexpr int kNothing = -1;

  explicit EditorModel(WorkshopLevel level = {});

  const WorkshopLevel& level() const { return level_; }
  int chosen() const { return chosen_; }
  bool snaps() const { return snap_; }
  // Counts every change of the level (and of nothing else), so a judge or a save can tell.
  unsigned revision() const { return revision_; }

  void choose(int index);
  void setSnap(bool on) { snap_ = on; }

  // Puts a new item at the point; it becomes the chosen one. Refused (kNothing) when the level
  // already holds as many items as a level may.
  int place(int code, ov::Vec2 at);
  // A drag of item `index`: moves follow the pointer, the end makes it one step of the history.
  void beginDrag(int index);
  void dragTo(ov::Vec2 at);
  void endDrag();
  bool dragging() const { return dragged_ != kNothing; }
  // Moves the chosen item by a step of the grid (a point without the snap) in each direction.
  void nudge(int stepsRight, int stepsUp);
  // Removes (turns) the chosen item; false when none is chosen or it cannot turn.
  bool removeChosen();
  bool turnChosen();
  // A target set by hand stays; until then, and again after suggestTarget(), the target follows
  // what lies on the field as items come and go.
  void setTarget(int target);
  void suggestTarget();
  bool targetFollowsField() const { return targetFollows_; }

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  bool undo();
  bool redo();

  // The topmost item whose picture covers the point; kNothing for none.
  int itemAt(ov::Vec2 at, const ItemPictureSize& pictureSize) const;

 private:
  struct Snapshot {
    WorkshopLevel level;
    int chosen;
  };
  void remember();
  void changed();
  void followField();
  WorkshopItem placed(int code, ov::Vec2 at) const;

  WorkshopLevel level_;
  int chosen_ = kNothing;
  bool snap_ = true;
  bool targetFollows_ = true;
  unsigned revision_ = 0;
  int dragged_ = kNothing;
  WorkshopLevel beforeDrag_;
  std::vector<Snapshot> undo_;
  std::vector<Snapshot> redo_;
};

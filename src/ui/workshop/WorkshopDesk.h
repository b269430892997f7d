// The workshop's state across its screens and a test run: the shelf of the player's own levels
// and the level open in the editor, with its history, so that coming back from playing it finds
// the editor as it was left.
#pragma once

#include <memory>
#include <vector>

#include "game/workshop/WorkshopLevel.h"
#include "ui/workshop/EditorModel.h"

class WorkshopDesk {
 public:
  static WorkshopDesk* getInstance();
  static void releaseInstance();

  // The levels, read from their file on first use.
  const std::vector<WorkshopLevel>& shelf();
  // Opens a new, empty level of `map` (its place on the shelf is taken at its first save).
  void openNew(int map);
  // Opens shelf level `index`; false for an index off the shelf.
  bool open(int index);
  // Opens a level from elsewhere (a pasted code, a link) as a new level of the shelf.
  void openCopy(const WorkshopLevel& level);
  // The open level's editor; null when none is open.
  EditorModel* editor() { return editor_.get(); }
  // Puts the open level on the shelf (in its place, or as the newest) and writes the file when
  // the level has items; false when the file could not be written.
  bool saveOpen();
  void close();
  // Takes shelf level `index` away and writes the file.
  bool remove(int index);

 private:
  WorkshopDesk() = default;
  void loadOnce();
  bool write();

  bool loaded_ = false;
  std::vector<WorkshopLevel> shelf_;
  std::unique_ptr<EditorModel> editor_;
  int openIndex_ = -1;  // the open level's place on the shelf; -1 before its first save
};

/*
 * Keeps the shelf in memory and the open level as a separate copy in the editor, linked by
 * openIndex_. Opening another level replaces the editor and whatever it held unsaved; saveOpen()
 * copies the editor's level back and write() stores the whole shelf. saveOpen() relies on the open
 * calls having loaded the shelf.
 */
#include "ui/workshop/WorkshopDesk.h"

#include "engine/base/InstanceSlot.h"
#include "game/workshop/LayoutLimits.h"
#include "game/workshop/OwnLevelShelf.h"

WorkshopDesk* WorkshopDesk::getInstance() {
  return ov::InstanceSlot<WorkshopDesk>::get([] { return new WorkshopDesk(); });
}

void WorkshopDesk::releaseInstance() {
  ov::InstanceSlot<WorkshopDesk>::reset();
}

void WorkshopDesk::loadOnce() {
  if (loaded_) return;
  shelf_ = OwnLevelShelf::load();
  loaded_ = true;
}

const std::vector<WorkshopLevel>& WorkshopDesk::shelf() {
  loadOnce();
  return shelf_;
}

void WorkshopDesk::openNew(int map) {
  loadOnce();
  WorkshopLevel level;
  level.map = map;
  level.target = kMinLayoutTarget;
  editor_ = std::make_unique<EditorModel>(level);
  openIndex_ = -1;
}

bool WorkshopDesk::open(int index) {
  loadOnce();
  if (index < 0 || index >= static_cast<int>(shelf_.size())) return false;
  editor_ = std::make_unique<EditorModel>(shelf_[static_cast<std::size_t>(index)]);
  openIndex_ = index;
  return true;
}

void WorkshopDesk::openCopy(const WorkshopLevel& level) {
  loadOnce();
  editor_ = std::make_unique<EditorModel>(level);
  openIndex_ = -1;
  saveOpen();
}

bool WorkshopDesk::saveOpen() {
  // Nothing to save counts as success. A shelved level emptied in the editor keeps its last saved
  // form.
  if (editor_ == nullptr || editor_->level().items.empty()) return true;
  if (openIndex_ < 0) {
    // A full shelf gives up its oldest level, at the front, to make room at the back.
    if (shelf_.size() >= OwnLevelShelf::kMaxLevels) shelf_.erase(shelf_.begin());
    shelf_.push_back(editor_->level());
    openIndex_ = static_cast<int>(shelf_.size()) - 1;
  } else {
    shelf_[static_cast<std::size_t>(openIndex_)] = editor_->level();
  }
  return write();
}

void WorkshopDesk::close() {
  editor_.reset();
  openIndex_ = -1;
}

bool WorkshopDesk::remove(int index) {
  loadOnce();
  if (index < 0 || index >= static_cast<int>(shelf_.size())) return false;
  shelf_.erase(shelf_.begin() + index);
  if (openIndex_ == index) close();
  // After close() the index is -1, so this only follows an open level that moved: removing 1 while
  // 3 is open makes it 2.
  if (openIndex_ > index) --openIndex_;
  return write();
}

bool WorkshopDesk::write() {
  return OwnLevelShelf::save(shelf_);
}

// Dragging moves the content itself (backgrounds and buttons), not a container, so a settle is a
// move of each piece; the grid node stays where it is and touches are read in its own space.
#include "ui/levels/StoreView.h"

#include <algorithm>

#include "engine/action/MoveTo.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/ScissorScope.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "lib/tools/WQTools.h"
#include "ui/levels/LevelButton.h"

namespace {

// Lays level buttons out on pages side by side and lets a finger drag them. The children
// themselves carry the scroll position; currentPage_ names the page in view and appliedMove_ sums
// what the present touch has moved. onTouchBegan ends a running settle, onTouchMoved shifts the
// content, and onTouchEnded passes the sum to rejustLocation, which takes it back and adds a page
// width if the page turns. restingX_ keeps the positions for page 1, the fixed base from which an
// interrupted settle is completed.
constexpr int kSettleActionTag = 0x5e77;

}  // namespace

// The constructor limits itemsPerPage_ to the length of this table, so a slot index from addItem
// stays inside it. On a window 2048 wide the first slot lies at x = 524.
const ov::Vec2 StoreView::kPathSlots[] = {
    {262.0f / 1024, 114.0f / 768}, {103.0f / 1024, 252.0f / 768}, {97.0f / 1024, 445.0f / 768},
    {220.0f / 1024, 600.0f / 768}, {336.0f / 1024, 422.0f / 768}, {407.0f / 1024, 219.0f / 768},
    {661.0f / 1024, 210.0f / 768}, {586.0f / 1024, 392.0f / 768}, {443.0f / 1024, 583.0f / 768},
    {703.0f / 1024, 625.0f / 768}, {886.0f / 1024, 521.0f / 768}, {792.0f / 1024, 341.0f / 768},
};

StoreView* StoreView::create(int itemsPerPage, int itemTotal) {
  auto* grid = new StoreView(itemsPerPage, itemTotal);
  // A grid that fails here is not in the autorelease pool yet, so it has to be deleted by hand.
  if (!grid->init()) {
    delete grid;
    return nullptr;
  }
  grid->autorelease();
  return grid;
}

// The page count rounds up: 23 buttons at 12 to a page give (23 + 11) / 12 = 2. A total of 0 or
// less still gives one page. itemsPerPage_ is at least 1 because it is a divisor, and it must stay
// declared before pageCount_, whose initialiser uses it.
StoreView::StoreView(int itemsPerPage, int itemTotal)
    : itemsPerPage_(std::clamp(itemsPerPage, 1, static_cast<int>(std::size(kPathSlots)))),
      pageCount_(std::max(1, (std::max(itemTotal, 0) + itemsPerPage_ - 1) / itemsPerPage_)) {}

void StoreView::setViewSize(const ov::Size& size) {
  viewSize_ = size;
  viewRect_ = ov::Rect(0.0f, 0.0f, size.width, size.height);
  setContentSize(size);
}

void StoreView::addItem(LevelButton* button) {
  if (button == nullptr) return;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  const int count = static_cast<int>(items_.size());
  const int slot = count % itemsPerPage_;
  const int page = count / itemsPerPage_;
  if (slot == 0) {
    ov::Sprite* background = ov::Sprite::create("level_map_bg.png");
    // The number of backgrounds so far is the index of the new page, so the centres fall at 0.5,
    // 1.5 and so on view widths.
    const float b = static_cast<float>(pageBackgrounds_.size());
    background->setPosition(viewSize_.width * (b + 0.5f), viewSize_.height / 2);
    pageBackgrounds_.emplace_back(background);
    addChild(background);
  }
  items_.emplace_back(button);
  button->setPosition(
      window.width * kPathSlots[slot].x + viewSize_.width * static_cast<float>(page),
      window.height * kPathSlots[slot].y);
  addChild(button);
  // Rebuilt in full because content() lists the backgrounds first, so a new background shifts the
  // index of every button. The present positions are taken as those of page 1, so buttons must be
  // added while page 1 is in view and at rest.
  restingX_.clear();
  for (ov::Node* piece : content()) restingX_.push_back(piece->getPositionX());
}

std::vector<ov::Node*> StoreView::content() const {
  std::vector<ov::Node*> pieces;
  for (const ov::RefPtr<ov::Sprite>& background : pageBackgrounds_)
    pieces.push_back(background.get());
  for (const ov::RefPtr<LevelButton>& button : items_) pieces.push_back(button.get());
  return pieces;
}

void StoreView::onEnter() {
  Node::onEnter();
  touchListener_ = ov::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](ov::Touch* touch, ov::Event* event) {
    return onTouchBegan(touch, event);
  };
  touchListener_->onTouchMoved = [this](ov::Touch* touch, ov::Event* event) {
    onTouchMoved(touch, event);
  };
  touchListener_->onTouchEnded = [this](ov::Touch* touch, ov::Event* event) {
    onTouchEnded(touch, event);
  };
  touchListener_->onTouchCancelled = [this](ov::Touch* touch, ov::Event* event) {
    onTouchCancelled(touch, event);
  };
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  dispatcher->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
  keyListener_ = ov::EventListenerKeyboard::create();
  keyListener_->onKeyPressed = [this](ov::KeyCode key, ov::Event*) {
    // No range check is needed here: showPage clamps the page, so Left on page 1 moves the content
    // by 0.
    if (key == ov::KeyCode::Left) showPage(currentPage_ - 1);
    if (key == ov::KeyCode::Right) showPage(currentPage_ + 1);
  };
  dispatcher->addEventListenerWithSceneGraphPriority(keyListener_.get(), this);
}

void StoreView::onExit() {
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  // onEnter makes new listeners on each entry, so the old pair is removed and released here. The
  // null checks cover an exit with no listeners made.
  if (touchListener_) dispatcher->removeEventListener(touchListener_.get());
  if (keyListener_) dispatcher->removeEventListener(keyListener_.get());
  touchListener_ = nullptr;
  keyListener_ = nullptr;
  Node::onExit();
}

void StoreView::showPage(int page) {
  // The move below is relative to where the pieces stand, so a settle must be completed first or
  // the page would land off its place.
  finishSettling();
  const int shown = std::clamp(page, 1, pageCount_);
  // From page 1 to page 2 in a view 1024 wide, everything moves by -1024.
  moveEverything(viewSize_.width * static_cast<float>(currentPage_ - shown));
  // moveEverything has counted the jump as dragged distance; left in place, it would be taken back
  // when a touch ends.
  appliedMove_ = 0.0f;
  currentPage_ = shown;
}

void StoreView::visit(ov::Renderer& renderer, const ov::AffineTransform& parentTransform,
                      bool parentDirty) {
  if (!isVisible()) return;
  const bool dirty = updateWorldTransform(parentTransform, parentDirty);
  const ov::Vec2 origin = convertToWorldSpace(ov::Vec2(0.0f, 0.0f));
  const ov::Rect clip(origin.x, origin.y, viewSize_.width * getScaleX(),
                      viewSize_.height * getScaleY());
  // A named local, so that it lives until the children below have been drawn.
  const ov::ScissorScope scissor(renderer, clip);
  visitChildrenAndSelf(renderer, dirty);
}

void StoreView::finishSettling() {
  const std::vector<ov::Node*> pieces = content();
  bool settling = false;
  for (ov::Node* piece : pieces) settling |= piece->getActionByTag(kSettleActionTag) != nullptr;
  if (!settling) return;
  // On page 2 of a view 1024 wide the offset is -1024, so a button resting at 1286 goes to 262.
  // Starting from the resting place rather than the present one makes it irrelevant how far the
  // settle had got.
  const float pageOffset = -viewSize_.width * static_cast<float>(currentPage_ - 1);
  for (std::size_t i = 0; i < pieces.size() && i < restingX_.size(); ++i) {
    pieces[i]->stopActionByTag(kSettleActionTag);
    pieces[i]->setPositionX(restingX_[i] + pageOffset);
  }
}

bool StoreView::onTouchBegan(ov::Touch* touch, ov::Event*) {
  if (!isVisible()) return false;
  tapped_ = false;
  bumpBackAvailable_ = true;
  bumpOnAvailable_ = true;
  appliedMove_ = 0.0f;
  dragTotal_ = 0.0f;
  lastTouchPoint_ = convertTouchToNodeSpace(touch);
  currentTouchPoint_ = lastTouchPoint_;
  touchDownMs_ = WQTools::wqGetMillisecond();
  if (!viewRect_.containsPoint(lastTouchPoint_)) return false;
  // Done before the buttons are tested, so that the touch is compared with their final places.
  finishSettling();
  for (const ov::RefPtr<LevelButton>& button : items_) {
    if (button->onTouchBeganHandler(touch)) {
      tapped_ = true;
      break;
    }
  }
  // Claimed even when no button was hit, since a drag may start anywhere in the view.
  return true;
}

void StoreView::onTouchMoved(ov::Touch* touch, ov::Event*) {
  if (!isVisible()) return;
  currentTouchPoint_ = convertTouchToNodeSpace(touch);
  const float delta = currentTouchPoint_.x - lastTouchPoint_.x;
  dragTotal_ += delta;
  const ov::Vec2 step = currentTouchPoint_ - lastTouchPoint_;
  // Squares are compared, which avoids a root: a step of (8, 7) gives 113, above 100, and cancels
  // the tap, while (6, 8) gives exactly 100 and keeps it.
  if (tapped_ && step.x * step.x + step.y * step.y > kFlickDistance * kFlickDistance) {
    tapped_ = false;
    // Passing false restores the normal face without running the callback; buttons that hold no
    // touch ignore the call.
    for (const ov::RefPtr<LevelButton>& button : items_) button->onTouchEndHandler(false);
  }
  lastTouchPoint_ = currentTouchPoint_;
  // The total since the touch began decides, not the latest step. Pulling steadily right by 20 on
  // page 1 moves the content by 3 in all; that 3 is what rejustLocation later takes back.
  if (dragTotal_ > 0.0f && currentPage_ <= 1) {
    currentPage_ = 1;
    if (bumpBackAvailable_) {
      bumpBackAvailable_ = false;
      moveEverything(kBumpDistance);
    }
  } else if (dragTotal_ < 0.0f && currentPage_ >= pageCount_) {
    currentPage_ = pageCount_;
    if (bumpOnAvailable_) {
      bumpOnAvailable_ = false;
      moveEverything(-kBumpDistance);
    }
  } else {
    moveEverything(delta);
  }
}

void StoreView::moveEverything(float distance) {
  // This sums what the content moved, not what the finger covered; at the first and last page the
  // two differ.
  appliedMove_ += distance;
  if (distance == 0.0f) return;
  for (ov::Node* piece : content()) piece->setPositionX(piece->getPositionX() + distance);
}

void StoreView::onTouchEnded(ov::Touch*, ov::Event*) {
  if (!isVisible()) return;
  touchUpMs_ = WQTools::wqGetMillisecond();
  rejustLocation(appliedMove_);
  if (!tapped_) return;
  tapped_ = false;
  // A callback may replace the scene; the list must outlive the loop.
  const std::vector<ov::RefPtr<LevelButton>> buttons = items_;
  bool accept = true;
  // accept turns false after the first button that held the touch, so at most one callback runs
  // for a touch.
  for (const ov::RefPtr<LevelButton>& button : buttons) {
    if (button->onTouchEndHandler(accept)) accept = false;
  }
}

void StoreView::onTouchCancelled(ov::Touch* touch, ov::Event* event) {
  tapped_ = false;
  onTouchEnded(touch, event);
}

void StoreView::rejustLocation(float draggedDistance) {
  // The shift follows the page actually turned, so the content never leaves the pages.
  const int pageBefore = currentPage_;
  // The comparison is strict, so a drag of exactly 80 settles back to the same page.
  if (draggedDistance > kPageThreshold) {
    currentPage_ = std::max(currentPage_ - 1, 1);
  } else if (draggedDistance < -kPageThreshold) {
    currentPage_ = std::min(currentPage_ + 1, pageCount_);
  }
  // Dragging by -200 from page 1 of 2 in a view 1024 wide gives a shift of -1024, so each piece
  // travels 200 - 1024 = -824 further and ends one full page from its start. On the last page the
  // clamp leaves the page unchanged and the shift is 0.
  const float shift = viewSize_.width * static_cast<float>(pageBefore - currentPage_);
  const std::int64_t heldMs = touchUpMs_ - touchDownMs_;
  // A touch held for 200 ms settles in 0.2 s. A negative difference takes the fixed time, so the
  // action never gets a negative duration.
  const float seconds = heldMs > kLongestQuickTouchMs || heldMs < 0
                            ? kLongestSettleSeconds
                            : static_cast<float>(heldMs) / 1000.0f;
  for (ov::Node* piece : content()) {
    piece->stopActionByTag(kSettleActionTag);
    ov::Action* settle = ov::MoveTo::create(
        seconds, ov::Vec2(piece->getPositionX() - draggedDistance + shift, piece->getPositionY()));
    // The tag is how finishSettling finds this action and stops it when a new touch or a page
    // change comes.
    settle->setTag(kSettleActionTag);
    piece->runAction(settle);
  }
}

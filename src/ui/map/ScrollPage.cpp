// The cards follow the finger directly while a touch moves; on release they go back to their
// resting places and the scroll view's content glides to the page decided by the drag, so the
// finger never fights an animation.
#include "ui/map/ScrollPage.h"

#include "data/GameData.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "ui/map/MapNode.h"
#include "ui/menu/FrameButton.h"

// Turns drags and arrow taps into pages, with pages counted from 1 and card indices from 0. While
// a finger moves, the cards themselves shift; on release they return to restingCardX and
// adjustScrollView moves the container to the chosen page. The per-frame update then lights the
// card in view and, when pageChangePending_ is set and nothingToAnnounce_ is not, reports the page
// through the callback. Cards must be added in map order after init, since their position follows
// from the order of addition.
ScrollPage* ScrollPage::create() {
  return ov::create<ScrollPage>();
}

float ScrollPage::dotX(int page) {
  // Neighbouring dots are 200.5 * 0.35 = 70.175 points apart and page 3 sits at 25.0625, so page 1
  // lands at about -115.29 and page 4 at about 95.24.
  return kDotSpacing * 0.125f + kDotSpacing * static_cast<float>(page - 3) * 0.35f;
}

bool ScrollPage::init() {
  if (!Node::init()) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  originMap_ = static_cast<int>(GameData::getInstance()->currentMap.getValue());
  // A stored map outside 0-3 falls back to the first. originMap_ then stays fixed as the zero
  // point of card positions and scroll offsets; only currentPage_ changes.
  if (originMap_ < 0 || originMap_ >= kPageCount) originMap_ = 0;
  currentPage_ = originMap_ + 1;

  ov::Menu* arrows = ov::Menu::create();
  arrows->setPosition(0.0f, 0.0f);
  addChild(arrows, 0);
  previousArrow_ = FrameButton::create("map_btn_front_nor.png", "map_btn_front_down.png",
                                       [this](ov::Ref* sender) { frontCallBack(sender); });
  nextArrow_ = FrameButton::create("map_btn_next_nor.png", "map_btn_next_down.png",
                                   [this](ov::Ref* sender) { nextCallBack(sender); });
  const ov::Node* pressed = previousArrow_->getSelectedImage();
  // Without a pressed picture the width counts as 0, and the arrows are centred on the window's
  // side edges.
  const float arrowWidth = pressed ? pressed->getContentSize().width : 0.0f;
  previousArrow_->setPosition(0.75f * arrowWidth - window.width / 2, 0.0f);
  nextArrow_->setPosition(window.width / 2 - 0.75f * arrowWidth, 0.0f);
  previousArrow_->setVisible(originMap_ != 0);
  nextArrow_->setVisible(originMap_ != kPageCount - 1);
  arrows->addChild(previousArrow_);
  arrows->addChild(nextArrow_);

  container_ = ov::Layer::create();
  container_->setPosition(0.0f, 0.0f);
  // The view is exactly one pitch wide and shifted left by half of it, so one card slot shows,
  // centred on the carousel's origin.
  scrollView_ = ov::ScrollView::create(ov::Size(kCardPitch, kClipHeight), container_);
  scrollView_->setPosition(-kCardPitch / 2, -kCardCentreHeight);
  // Drags are handled by this class's own listener; a scroll view reacting as well would move the
  // content a second time.
  scrollView_->setTouchEnabled(false);
  scrollView_->setDirection(ov::ScrollView::Direction::Horizontal);
  scrollView_->setDelegate(this);
  addChild(scrollView_);
  return true;
}

void ScrollPage::onEnter() {
  Node::onEnter();
  touchListener_ = ov::EventListenerTouchOneByOne::create();
  // Every touch that reaches this listener is claimed, so with swallowing on, listeners after it
  // receive none.
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](ov::Touch* touch, ov::Event*) {
    return onTouchBeganHandler(touch);
  };
  touchListener_->onTouchMoved = [this](ov::Touch* touch, ov::Event*) {
    onTouchMovedHandler(touch);
  };
  touchListener_->onTouchEnded = [this](ov::Touch* touch, ov::Event*) {
    onTouchEndedHandler(touch);
  };
  touchListener_->onTouchCancelled = [this](ov::Touch* touch, ov::Event*) {
    onTouchCancelledHandler(touch);
  };
  ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
      touchListener_.get(), kTouchPriority);
  scheduleUpdate();
}

void ScrollPage::onExit() {
  unscheduleUpdate();
  // The listener's lambdas hold a bare this, so it must leave the dispatcher here. onEnter makes a
  // new one on each return to the stage.
  if (touchListener_) {
    ov::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
    touchListener_ = nullptr;
  }
  Node::onExit();
}

float ScrollPage::restingCardX(int index) const {
  // With originMap_ 1, card 1 rests at 802 - 401 = 401, the middle of the window at offset 0,
  // while card 0 rests at -401 and card 2 at 1203.
  return static_cast<float>(index + 1 - originMap_) * kCardPitch - kCardPitch / 2;
}

void ScrollPage::addItem(MapNode* card) {
  if (card == nullptr) return;
  items_.emplace_back(card);
  const int count = static_cast<int>(items_.size());
  card->setPosition(restingCardX(count - 1), kCardCentreHeight);
  container_->addChild(card);

  ov::Sprite* dot = ov::Sprite::createWithSpriteFrameName("point_nor.png");
  dot->setPosition(dotX(count), kDotRowY);
  addChild(dot);
  // The marker is created after the last dot so that it draws over them. Until then pageMarker_ is
  // null, which adjustScrollView allows for.
  if (count == kPageCount) {
    pageMarker_ = ov::Sprite::createWithSpriteFrameName("point_down.png");
    pageMarker_->setPosition(dotX(currentPage_), kDotRowY);
    addChild(pageMarker_);
  }
}

void ScrollPage::adjustScrollView(float distance) {
  // Dragging left gives a negative distance and moves one page on. Exactly 50 points either way is
  // not enough, and a longer drag still turns only one page.
  if (distance < -kSnapThreshold) {
    ++currentPage_;
    nothingToAnnounce_ = false;
  } else if (distance > kSnapThreshold) {
    --currentPage_;
    nothingToAnnounce_ = false;
  }
  previousArrow_->setVisible(true);
  nextArrow_->setVisible(true);
  if (currentPage_ <= 1) {
    nothingToAnnounce_ = currentPage_ != 1;
    currentPage_ = 1;
    previousArrow_->setVisible(false);
  } else if (currentPage_ >= kPageCount) {
    // The page is compared before it is clamped: a step from 4 to 5 is pulled back and has nothing
    // to announce, while a step from 3 to 4 is announced.
    nothingToAnnounce_ = currentPage_ != kPageCount;
    currentPage_ = kPageCount;
    nextArrow_->setVisible(false);
  }
  if (pageMarker_ != nullptr) pageMarker_->setPositionX(dotX(currentPage_));
  // The offset is counted from the starting map: with originMap_ 1, page 3 scrolls to -802, which
  // brings card 2 from 1203 to the centre at 401.
  scrollView_->setContentOffsetInDuration(
      ov::Vec2(-static_cast<float>(currentPage_ - 1 - originMap_) * kCardPitch, 0.0f),
      kScrollSeconds);
}

void ScrollPage::update(float dt) {
  adjustUpdate(dt);
}

void ScrollPage::adjustUpdate(float) {
  const int selected = getSelectedIndex();
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    if (i != selected) items_[i]->normalMap();
  }
  // Fewer cards than pages may have been added so far. The announcement then waits until the
  // selected card exists.
  if (selected < 0 || selected >= static_cast<int>(items_.size())) return;
  items_[selected]->selectMap();
  if (selectCallback_ && pageChangePending_ && !nothingToAnnounce_) {
    // Both flags are set before the call, so the same change is not announced again on the next
    // frame.
    pageChangePending_ = false;
    nothingToAnnounce_ = true;
    selectCallback_(currentPage_);
  }
}

void ScrollPage::frontCallBack(ov::Ref*) {
  GameData::getInstance()->playSoundEffect("button.wav");
  // The threshold test is strict, so the extra 0.1 is needed to turn the page.
  adjustScrollView(kSnapThreshold + 0.1f);
}

void ScrollPage::nextCallBack(ov::Ref*) {
  GameData::getInstance()->playSoundEffect("button.wav");
  adjustScrollView(-(kSnapThreshold + 0.1f));
}

bool ScrollPage::onTouchBeganHandler(ov::Touch* touch) {
  tapped_ = false;
  lastTouchPoint_ = touch->getLocation();
  currentTouchPoint_ = lastTouchPoint_;
  dragTotal_ = 0.0f;
  return true;
}

void ScrollPage::onTouchMovedHandler(ov::Touch* touch) {
  currentTouchPoint_ = touch->getLocation();
  float delta = currentTouchPoint_.x - lastTouchPoint_.x;
  dragTotal_ += delta;
  lastTouchPoint_ = currentTouchPoint_;
  // A step of less than one point neither moves the cards nor rules out a tap, though it still
  // counts in dragTotal_.
  if (static_cast<int>(delta) == 0) return;
  pageChangePending_ = true;
  // Past the first or the last card the cards stay put: there is nothing to drag into view.
  if (dragTotal_ > 0.0f && currentPage_ <= 1) {
    currentPage_ = 1;
    delta = 0.0f;
    pageChangePending_ = false;
  } else if (dragTotal_ <= 0.0f && currentPage_ >= kPageCount) {
    currentPage_ = kPageCount;
    delta = 0.0f;
    pageChangePending_ = false;
  }
  for (const ov::RefPtr<MapNode>& card : items_) card->setPositionX(card->getPositionX() + delta);
  // Set even when an end card held still, so a drag against the edge is not taken for a tap.
  moved_ = true;
}

void ScrollPage::onTouchEndedHandler(ov::Touch* touch) {
  if (!moved_) {
    for (const ov::RefPtr<MapNode>& card : items_) {
      // The hit test happens on release, once it is known that the touch did not move. A locked
      // card refuses it.
      if (card->onTouchBeganHandler(touch)) {
        tapped_ = true;
        break;
      }
    }
  }
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    // Removes the drag's shift at once; otherwise it would add to the scroll offset and leave the
    // page off centre.
    items_[i]->setPositionX(restingCardX(i));
  }
  adjustScrollView(dragTotal_);
  if (tapped_) {
    // The callback may replace the scene; the list must outlive the loop.
    const std::vector<ov::RefPtr<MapNode>> cards = items_;
    for (const ov::RefPtr<MapNode>& card : cards) {
      if (card->onTouchEndHandler(true)) break;
    }
    tapped_ = false;
  }
  moved_ = false;
}

void ScrollPage::onTouchCancelledHandler(ov::Touch* touch) {
  tapped_ = false;
  onTouchEndedHandler(touch);
}

// One level of the level selection path: the level number on an open level, with a pass sign
// and one to three stars once it is won, or a lock on a level not open yet.
#pragma once

#include <functional>
#include <utility>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace ov {
class Sprite;
class Touch;
}  // namespace ov

class LevelButton : public ov::Node {
 public:
  // A best result of at least the first threshold is a pass with one star; each further
  // threshold adds a star.
  static constexpr int kStarThresholds[] = {21, 61, 90};

  using TouchedCallback = std::function<void(LevelButton*)>;

  // An empty button; setLevelButton builds it. Autoreleased.
  static LevelButton* create();
  bool init() override;

  // Builds the button of level 0-22 of map 0-3 from the map's progress and the level's best
  // result.
  void setLevelButton(int levelIndex, int mapIndex);
  void setTouchedCallback(TouchedCallback callback) { touchedCallback_ = std::move(callback); }

  // An open button hit by the touch shows its pressed face and remembers the touch: true.
  bool onTouchBeganHandler(ov::Touch* touch);
  // Ends a remembered touch (false when there is none): the normal face again and, with accept,
  // the callback.
  bool onTouchEndHandler(bool accept);

  // The level the button opens (0-based in its map), whether it can be played, and whether a
  // touch began on it.
  int getCurLevelIndex() const { return levelIndex_; }
  bool isOpen() const { return open_; }
  bool isTouched() const { return touched_; }
  // The stars shown, 0-3 (0 also means no pass sign).
  int getStarCount() const { return starCount_; }
  // The stars a best result earns, 0-3.
  static int starsForScore(unsigned score);

 private:
  TouchedCallback touchedCallback_;
  bool touched_ = false;
  bool open_ = true;
  ov::Rect tapArea_;
  ov::Sprite* picture_ = nullptr;  // a child
  ov::RefPtr<ov::SpriteFrame> pressedFrame_;
  ov::RefPtr<ov::SpriteFrame> normalFrame_;
  int levelIndex_ = 0;
  int starCount_ = 0;
};

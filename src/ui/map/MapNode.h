// One card of the map carousel: the map's picture in a carved frame that lights up while the
// card is in view, with the number of open levels, or a lock while the map is closed.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace ov {
class Sprite;
class Touch;
}  // namespace ov

class MapNode : public ov::Node {
 public:
  static constexpr float kCardWidth = 665.0f;
  static constexpr float kCardHeight = 420.0f;

  using TouchedCallback = std::function<void(MapNode*)>;

  // The card of map 0-3, built from the map's progress; autoreleased.
  static MapNode* create(int mapIndex);
  explicit MapNode(int mapIndex);
  bool init() override;

  // Called with the card when a tap on it is accepted while it is in view and open.
  void setTouchedCallback(TouchedCallback callback) { touchedCallback_ = std::move(callback); }

  // A touch that lands on an open card's area: remembered, true. Otherwise false.
  bool onTouchBeganHandler(ov::Touch* touch);
  // Ends a remembered touch: with accept, a card in view calls its callback. False when the card
  // is locked or was not touched.
  bool onTouchEndHandler(bool accept);

  // The card in view shows its lit frame; a locked card has none and keeps its plain frame.
  void selectMap();
  void normalMap();

  int getMapIndex() const { return mapIndex_; }
  bool isLocked() const { return locked_; }
  bool isSelected() const { return selected_; }
  // The open-level count shown on the card; empty on a locked card.
  const std::string& getLevelCountText() const { return levelCountText_; }

 private:
  enum Piece { kTop, kBottom, kLeft, kRight, kPieceCount };
  using Pieces = std::array<ov::Sprite*, kPieceCount>;  // children of the card

  // The plain or the lit version of the four pieces, added to the card.
  Pieces addFramePieces(bool selected, float sideHeight);
  void addLevelCount(int open);

  int mapIndex_;
  Pieces normalPieces_{};
  Pieces selectedPieces_{};  // all null on a locked card
  ov::Rect tapArea_{-kCardWidth / 2, -kCardHeight / 2, kCardWidth, kCardHeight};
  bool touched_ = false;
  bool locked_ = true;
  bool selected_ = false;
  std::string levelCountText_;
  TouchedCallback touchedCallback_;
};

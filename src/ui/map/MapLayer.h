// Map selection: the carousel of the four maps between the corner borders. Tapping the card of an
// open map opens its level selection; the back button and the back key return to mode selection.
#pragma once

#include "ui/BackKeyLayer.h"

class MapNode;
class ScrollPage;

class MapLayer : public BackKeyLayer {
 public:
  static constexpr int kMenuZOrder = 9;
  static constexpr int kCarouselZOrder = 2;

  // A new screen; autoreleased.
  static MapLayer* create();
  bool init() override;

  // Back to mode selection, with a click.
  void btnBackCallback() override;
  // A drag turned the page (and the first frame on stage): a click.
  void mapCallback(int page);
  // The card of an open map in view was tapped: stores the map and opens its level selection.
  void mapClickCallback(MapNode* card);

  // The carousel of map cards, a child of the layer.
  ScrollPage* getCarousel() const { return carousel_; }

 private:
  ScrollPage* carousel_ = nullptr;  // a child
};

// Flashes are children of the picture, so they move, scale and fade with it.
#include "ui/menu/StarFlashes.h"

#include "engine/scene/Node.h"

void StarFlashes::addTo(ov::Node* picture, std::span<const StarFlashSpot> spots) {
  if (picture == nullptr) return;
  addTo(picture, spots, picture->getContentSize());
}

void StarFlashes::addTo(ov::Node* picture, std::span<const StarFlashSpot> spots, ov::Size size) {
  if (picture == nullptr) return;
  for (const StarFlashSpot& spot : spots) {
    Flash* flash = Flash::create();
    if (flash == nullptr) continue;
    flash->setType(spot.type);
    flash->setSize(spot.size);
    flash->setPosition(size.width * spot.at.x, size.height * spot.at.y);
    picture->addChild(flash);
  }
}

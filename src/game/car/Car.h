// The vehicle a miner stands on: a body picture with small animated parts (chains, lamps,
// wheels, eyes, lights, legs). Pure decoration: what a vehicle does in play is the player's.
#pragma once

#include "engine/scene/Node.h"
#include "game/car/CarType.h"

namespace ov {
class Sprite;
}

class Car : public ov::Node {
 public:
  // An initialised, autoreleased vehicle of type 0 without parts; call setCarIndex.
  static Car* create();
  // The node, then the empty back sprite (z -1) and body sprite (z 1). False when the node
  // cannot be made.
  bool init() override;

  // Shows vehicle `type`. For a new type the old type's sheet ("car_<old>.plist" and its
  // texture) leaves the caches and the new one's is loaded; then the parts are built.
  void setCarIndex(CarType type);
  CarType getCarIndex() const { return carIndex; }
  // Builds the parts of the current type onto the body (and the back sprite). Parts already
  // there stay, so build each vehicle once.
  void reset();

  // The body, the back sprite, their parts and the parts' own parts (two levels), then the
  // vehicle itself.
  void pause() override;
  void resume() override;

  // The vehicle's two pictures, children of the car: the body in front, the back behind it.
  ov::Sprite* getBodySprite() const { return bodySprite; }
  ov::Sprite* getBackSprite() const { return backSprite; }

 private:
  void forEachAnimatedNode(void (ov::Node::*operation)());

  ov::Sprite* backSprite = nullptr;  // owned by the child list
  ov::Sprite* bodySprite = nullptr;  // owned by the child list
  CarType carIndex = CAR_TYPE_0;
};

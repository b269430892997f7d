// An animal walking to and fro along the field. Plain ones and diamond carriers are just caught;
// cart pushers pick up the diamonds and jewels they run into and lose their load whenever they
// turn at an edge of the window.
#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "game/items/AnimalState.h"
#include "game/items/ItemCatch.h"

class ValuableThing;

// Tag of the item riding on a cart; no other child of an animal uses it.
inline constexpr int CART_LOAD_TAG = 0x0CA7;

class Animal : public ItemCatch {
 public:
  // An initialised, autoreleased animal without a type yet; call setIndex before placing it.
  static Animal* create();

  // Takes speed, value, weight and kind of the type (0 to 11), loads its animations and starts
  // walking. A type outside 0 to 11 only stores the index and leaves the animal standing.
  void setIndex(int type) override;
  // Shows the type's first walking frame and caches its animations ("kangaroo0", "kangaroo1",
  // ...) unless they are cached already.
  void loadAnimations();
  // Plays the state's animation on the picture, forever. Asking for the current state does
  // nothing. Callers take the animal off its parent with clean-up first, which stops the
  // animation that was running.
  void setAnimalState(AnimalState state);
  AnimalState getAnimalState() const { return animalState; }

  // One frame of walking while in ANIMAL_WALK and not removed: moves along x by speed x dt,
  // turning (mirrored, and dropping a cart's load) when it passes an edge of the window.
  void move(float dt);
  // A cart that turns loses its load: the load's value is taken off and the load destroyed.
  void changeLocationY();

  // Whether a load rides on the cart.
  bool isFull() const;
  // The item last put on the cart, while it is still there; null otherwise.
  ItemCatch* getItemCatched() const { return itemCatched; }
  // Takes the item off its parent, marks it removed (the field lets go of it), puts it on the
  // cart and adds its value to the cart's. Only cart types carry loads; for others nothing
  // happens.
  void putOnCar(ItemCatch* item);
  // Puts every diamond and jewel lying on the field (onMap) that touches the middle half of
  // the cart onto it, unless the cart is full already. Only carts load.
  void loadTouchingValuables(const std::vector<ov::RefPtr<ValuableThing>>& valuables);

  // The animal and its picture together.
  void pause() override;
  void resume() override;

  // How the animal walks now: +1 or -1 as in direction below, and points per second.
  int getDirection() const { return direction; }
  // Starts the walk towards larger x, the picture turned to face that way.
  void faceRight();
  float getSpeed() const { return speed; }

 private:
  int direction = 1;  // +1 walks towards smaller x, -1 towards larger x
  float speed = 0.0f;
  AnimalState animalState = ANIMAL_NONE;
  ItemCatch* itemCatched = nullptr;  // not owned: the cart's child list keeps the load
};

// One miner at the top of the play field: the miner figure, the vehicle he stands on and its one
// or two hooks. The rules of catching live here: what touching an item of each kind does, what
// a returning load pays into the level's money (and whose money in a contest), and the miner's
// mood.
#pragma once

#include <vector>

#include "data/WQDataChangeListener.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "game/player/PlayerStandPosType.h"

namespace ov {
class Touch;
}

class Car;
class Hero;
class Hook;
class ItemCatch;
class PlayerField;

class Player : public ov::Node, public WQDataChangeListener {
 public:
  // An initialised, autoreleased player with an empty miner and vehicle; call setPlayerIndex.
  static Player* create();
  ~Player() override;

  // The node, then a miner and a vehicle as children. False when the node cannot be made.
  bool init() override;
  // On the stage the player follows the game data's changes; off it, it stops listening.
  void onEnter() override;
  void onExit() override;

  // Rebuilds the miner, the vehicle and the hooks for vehicle type `vehicleType` (0 to 5),
  // placed by the vehicle's body size, with the type's hook abilities. Vehicle 3 adds its
  // strength bonus to the game data's power rate once per hook made.
  void setPlayerIndex(int vehicleType);
  // The contest side; the right-hand player's catches go to the second player's money.
  void setPlayerStandType(PlayerStandPosType type) { standType = type; }
  // Taps inside this rectangle (world points, edges included) belong to this player.
  void setTouchRect(int x, int y, int w, int h);
  // A tap inside the touch rectangle is offered to the hooks in turn until one takes it (the
  // miner then strains); true for every tap inside, taken or not, false outside.
  bool onTouchHandler(ov::Touch* touch);

  // The hooks' collision callback: acts on the item the claw touches, by its kind.
  void hookCollisionHandler(Hook* hook);
  // The hooks' pull-end callback: pays for the load (or sulks over an empty claw) and lets the
  // level check whether the field is empty.
  void hookPullEndHandler(Hook* hook);
  // Pays `amount` into the level money with a rising popup and "add_money.wav": the first
  // player's money, or the second's for the right-hand player of a contest. Notifies.
  void addMoney(int amount);
  // The bomb prop: blows up the load of the first hook holding one, for nothing. False when no
  // hook holds anything.
  bool fireCatchedItem();
  // True when no hook holds an item.
  bool isHookClear() const;
  // A change of the game data: a new equipped vehicle rebuilds the miner and the vehicle and
  // resets the hooks; otherwise the hooks take the game data's power rate.
  void datachangeHandler() override;
  // The miner, the vehicle and every hook, then the player itself.
  void pause() override;
  void resume() override;

  // Where the catches are tested and the explosions go; null (the default) means the game scene.
  // The field must outlive its use by this player.
  void setField(PlayerField* field) { playField = field; }

  // The player's parts (children of the player) and set-up, for reading.
  Hero* getHero() const { return hero; }
  Car* getCar() const { return car; }
  const std::vector<ov::RefPtr<Hook>>& getHooks() const { return hooks; }
  int getVehicleType() const { return vehicleType; }
  PlayerStandPosType getStandType() const { return standType; }
  const ov::Rect& getTouchRect() const { return touchRect; }

 private:
  PlayerField& field() const;
  // Notes a caught jewel as found on the current map, except in a contest.
  static void recordBijou(const ItemCatch& bijou);
  void releaseHooks();

  Hero* hero = nullptr;  // a child
  Car* car = nullptr;    // a child
  PlayerStandPosType standType = STAND_LEFT;
  std::vector<ov::RefPtr<Hook>> hooks;  // also children, at z order -1
  int vehicleType = 0;
  ov::Rect touchRect;
  PlayerField* playField = nullptr;
};

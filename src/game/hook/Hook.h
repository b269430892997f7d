// The claw on a rope below a vehicle: it swings like a pendulum, flies out along its angle when
// tapped, reports every frame of its flight to its owner (who tests for a catch), and reels back
// in, slower under a heavy load. It knows nothing of item kinds or money: the owner decides what
// a catch means through the collision and pull-end callbacks.
#pragma once

#include <functional>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "game/hook/HookState.h"

namespace ov {
class ProgressTimer;
class Sprite;
}  // namespace ov

class ItemCatch;

// Marks the held item among the claw's children.
inline constexpr int HOOK_ITEM_TAG = 0x484f;

class Hook : public ov::Node {
 public:
  using Callback = std::function<void(Hook*)>;

  // An initialised, autoreleased hook showing vehicle 0's rope and no claw picture yet; call
  // setHookIndex before showing it.
  static Hook* create();

  // Rest length a fifteenth of the window height, the rope (over "rope_0.png") and an empty claw,
  // and doUpdate every frame. False when the node cannot be made.
  bool init() override;

  // Takes the claw frames and rope picture of vehicle `index` (0 to 5) and swings. The rope's
  // picture height becomes the longest the rope can run.
  void setHookIndex(int index);
  // The speed factor for flying out and reeling in (the strength prop and vehicle 3 raise it).
  void setPowerRate(float rate) { powerRate = rate; }
  float getPowerRate() const { return powerRate; }
  // Whether a tap recalls the flying hook, and a tap while reeling in drops the load back.
  void setCanRecall(bool recall) { canRecall = recall; }
  bool getCanRecall() const { return canRecall; }
  // Whether a baffle is blown up instead of stopping the hook (the owner reads it).
  void setBreaksBaffle(bool breaks) { breaksBaffle = breaks; }
  bool getBreaksBaffle() const { return breaksBaffle; }

  // `handler` on `target` is called with this hook on every frame of the flight, after the claw
  // has moved. The target must outlive the hook or clear the callback.
  template <class Target>
  void setCollisionCallback(Target* target, void (Target::*handler)(Hook*)) {
    collisionCallback = [target, handler](Hook* hook) { (target->*handler)(hook); };
  }
  // `handler` on `target` is called with this hook when it is back, before it swings again.
  template <class Target>
  void setPullEndCallback(Target* target, void (Target::*handler)(Hook*)) {
    pullEndCallback = [target, handler](Hook* hook) { (target->*handler)(hook); };
  }
  // Forgets both callbacks.
  void clearCallbacks();

  // A tap: a swinging hook flies out; with canRecall a flying hook turns back and a returning
  // one lets its load go. True when the tap was used.
  bool onTouchHandler();
  // Reels in, showing the closed claw.
  void pullHook();
  // Swings, showing the open claw.
  void shakeHook();
  // Flies out.
  void dropHook();
  // Back to the rest length, swinging straight down and forwards, empty. The game data's count
  // of held items is left to the level reset.
  void reset();
  // Pauses (resumes) the claw, the rope and the hook's own frame update.
  void pause() override;
  void resume() override;

  // Takes `item` off the field onto the claw (a load already held is discarded) and notifies the
  // game data. Null does nothing.
  void holdItem(ItemCatch* item);
  // Consumes the load (marked removed) and notifies; nothing when empty.
  void dropGoods();
  // Lets the load go just below the claw, back onto the field, and notifies; nothing when empty.
  void dropGoodsOnMap();
  bool isHoldItem() const { return getCatchedItem() != nullptr; }
  // The held item, or null.
  ItemCatch* getCatchedItem() const;

  // One of HookState: swinging, flying out or reeling in.
  int getHookState() const { return hookState; }
  // 60 % of the claw picture, centred on the claw's anchor (its top centre), in world points.
  ov::Rect getCheckRect() const;
  // The claw's anchor in world points.
  ov::Vec2 getHookPoint() const;

  // The swing and the rope as they are now: degrees from straight down, and lengths in points.
  float getAngle() const { return angle; }
  bool isSwingForward() const { return swingForward; }
  float getLength() const { return length; }
  float getRestLength() const { return restLength; }
  float getMaxLength() const { return maxLength; }
  float getLoadWeight() const { return loadWeight; }
  int getHookIndex() const { return hookIndex; }
  ov::Sprite* getClaw() const { return claw; }
  ov::ProgressTimer* getRope() const { return rope; }

  // One frame of the swing, the flight or the reeling in.
  void doUpdate(float dt);

 private:
  void swingStep(float dt);
  void dropStep(float dt);
  void pullStep(float dt);
  // Puts the claw at the end of a rope of `ropeLength` and shows that much rope.
  void placeClaw(float ropeLength);
  // The load has left the claw: nothing weighs on the rope and the game data hear of it.
  void forgetLoad();

  ov::Sprite* claw = nullptr;         // a child
  ov::ProgressTimer* rope = nullptr;  // a child at z order 1
  ov::RefPtr<ov::SpriteFrame> normalFrame;
  ov::RefPtr<ov::SpriteFrame> holdFrame;
  int hookIndex = 0;
  HookState hookState = HOOK_SWING;
  float angle = 0.0f;
  float restLength = 0.0f;
  float powerRate = 1.0f;
  float loadWeight = 0.0f;
  float length = 0.0f;
  float maxLength = 0.0f;
  bool swingForward = true;
  bool canRecall = false;
  bool breaksBaffle = false;
  Callback collisionCallback;
  Callback pullEndCallback;
};

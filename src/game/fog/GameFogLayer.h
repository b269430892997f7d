// Drifting fog over the play field on some levels. Each bank drifts on its own; with a blowing
// vehicle every tap pushes the whole fog further off the screen, while the tap still reaches the
// play field as a tap for the hook.
#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

namespace ov {
class Action;
class Event;
class Touch;
}  // namespace ov

class GameFogLayer : public ov::Layer {
 public:
  static constexpr int kMinFogCount = 5;

  // A layer with 5 to 7 drifting fog banks, their number and drifts drawn from the game's
  // random source.
  static GameFogLayer* create();
  bool init() override;
  // Registers the tap listener (it never swallows).
  void onEnter() override;
  // Removes the tap listener.
  void onExit() override;

  // The drift of index 0 to 3, forward, a hold and back, repeating for ever; null out of range.
  ov::Action* setAction(int a);
  // Replaces every bank by a new one in the same place, with a new drift; the count stays.
  void restart();
  // Holds every bank and the tap listener; a second pause does nothing more.
  void pause() override;
  // Lets the fog go again after pause(); harmless when not paused.
  void resume() override;
  // Claims every touch without swallowing it; a blowing vehicle pushes the fog away.
  bool onTouchBegan(ov::Touch* touch, ov::Event* event);

  // The fog on stage, for reading: how many banks, whether they stand still, and the banks.
  int getFogCount() const { return fogCount; }
  bool isFogPaused() const { return fogPaused; }
  const std::vector<ov::RefPtr<ov::Sprite>>& getFogSprites() const { return fogSprites; }

 private:
  // Draws a whole number in 0 to 10, as the game's rules read the random source.
  static int drawTenths();
  void makeFog();

  ov::Size winSize;
  std::vector<ov::RefPtr<ov::Sprite>> fogSprites;
  int fogCount = kMinFogCount;
  bool fogPaused = false;
  ov::RefPtr<ov::EventListenerTouchOneByOne> touchListener;
};

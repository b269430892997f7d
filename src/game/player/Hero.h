// The miner standing on the vehicle: one picture that plays the animation of his mood.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "game/player/HeroState.h"

namespace ov {
class Sprite;
}

class Hero : public ov::Node {
 public:
  // An initialised, autoreleased miner with an empty picture; call setHeroIndex to show him.
  static Hero* create();

  // The node, then the empty picture as a child. False when the node cannot be made.
  bool init() override;

  // Stores the index, (re)builds the mood animations, shows the still frame and asks for
  // HERO_BLINK (which a new miner already has, so he stands still until his first mood change).
  void setHeroIndex(int index);
  // Builds the five mood animations from the hero sheet and caches them under their names,
  // replacing any earlier ones; the still frame becomes the first frame of "blink".
  void loadAnimation();
  // Changes the mood: the still frame, then the mood's animation and its sound. The current mood
  // again, or a miner without a picture, changes nothing.
  void setHeroState(HERO_STATE state);
  // The end of a mood played three times: back to blinking.
  void actionEndCallback();
  // Pauses (resumes) the picture and the miner.
  void pause() override;
  void resume() override;

  // The miner's mood, which player he is, his sprite (a child) and the still frame he starts on.
  HERO_STATE getHeroState() const { return heroState; }
  int getHeroIndex() const { return heroIndex; }
  ov::Sprite* getSprite() const { return sprite; }
  ov::SpriteFrame* getFirstFrame() const { return firstFrame.get(); }

 private:
  int heroIndex = 0;
  HERO_STATE heroState = HERO_BLINK;
  ov::Sprite* sprite = nullptr;  // a child
  ov::RefPtr<ov::SpriteFrame> firstFrame;
};

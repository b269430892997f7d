// The hint bubble: one node that shows a short message over the running scene for a while and
// then takes itself away. Callers get it, place it and give it the text and the time:
//   Hint::getInstance()->setPosition(...); Hint::getInstance()->setHint(text, 1.0f);
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace ov {
class LabelBMFont;
}

class Hint : public ov::Node {
 public:
  static constexpr int kZOrder = 128;

  // The bubble; the first call (and the first after the bubble has gone) builds it and adds it
  // to the scene running then. Null only when it cannot be built.
  static Hint* getInstance();
  // Drops the singleton's hold on the bubble; a bubble on a scene stays until its time is up.
  static void releaseInstance();

  bool init() override;
  // A bubble whose scene leaves the stage (replaced or covered) is no longer the singleton, so
  // the next hint shows in the scene that is running then.
  void onExit() override;

  // Shows text for the given seconds, then removes the bubble. A bubble still showing an earlier
  // text is taken over: its removal is cancelled and the wait starts again.
  void setHint(const std::string& text, float seconds);
  // Takes the bubble out of its scene and ends the singleton, if it still is the singleton.
  void removeSelf();

  // The text shown now.
  const std::string& getText() const;

 private:
  ov::LabelBMFont* label_ = nullptr;  // a child of the background picture
};

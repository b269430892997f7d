// Opacity and visibility over time: fades and blinking.
#pragma once

#include <cstdint>

#include "engine/action/Action.h"

namespace ov {

// From the opacity the node has when it starts to the given one.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, std::uint8_t opacity);
  bool initWithDuration(float duration, std::uint8_t opacity);
  FadeTo* clone() const override;
  FadeTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  std::uint8_t fromOpacity_ = 255;
  std::uint8_t toOpacity_ = 255;
};

// To 255; the reverse is a FadeOut of the same duration.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
  FadeTo* reverse() const override;
};

// To 0; the reverse is a FadeIn of the same duration.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
  FadeTo* reverse() const override;
};

// Toggles visibility `times` times over the duration (hidden in the first half of each blink,
// shown in the second); when it ends the node gets back the visibility it had at the start.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times);
  bool initWithDuration(float duration, int times);
  Blink* clone() const override;
  Blink* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  int times_ = 1;
  bool originalVisible_ = true;
};

}  // namespace ov

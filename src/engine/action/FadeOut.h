// To 0; the reverse is a FadeIn of the same duration.
#pragma once

#include "engine/action/FadeTo.h"

namespace ov {

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  bool init(float duration);
  FadeOut* clone() const override;
  FadeTo* reverse() const override;
};

}  // namespace ov

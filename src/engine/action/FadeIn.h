// To 255; the reverse is a FadeOut of the same duration.
#pragma once

#include "engine/action/FadeTo.h"

namespace ov {

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  bool init(float duration);
  FadeIn* clone() const override;
  FadeTo* reverse() const override;
};

}  // namespace ov

/*
 * Fixes FadeTo's goal at 255, so clone() and reverse() need only the duration to build their
 * actions.
 */
#include "engine/action/FadeIn.h"

#include "engine/action/FadeOut.h"

namespace ov {

FadeIn* FadeIn::create(float duration) {
  return ov::create<FadeIn>(duration);
}

bool FadeIn::init(float duration) {
  return FadeTo::init(duration, 255);
}

FadeIn* FadeIn::clone() const {
  return create(duration_);
}
FadeTo* FadeIn::reverse() const {
  return FadeOut::create(duration_);
}

}  // namespace ov

/*
 * Fixes FadeTo's goal at 0, so clone() and reverse() need only the duration to build their
 * actions.
 */
#include "engine/action/FadeOut.h"

#include "engine/action/FadeIn.h"

namespace ov {

FadeOut* FadeOut::create(float duration) {
  return ov::create<FadeOut>(duration);
}

bool FadeOut::init(float duration) {
  return FadeTo::init(duration, 0);
}

FadeOut* FadeOut::clone() const {
  return create(duration_);
}
FadeTo* FadeOut::reverse() const {
  return FadeIn::create(duration_);
}

}  // namespace ov

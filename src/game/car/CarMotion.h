// The steps of a vehicle part's endless little motion, as data: each part's list of steps is
// played in order and repeated forever.
#pragma once

enum class CarMotionKind {
  Animate,      // the part's frame animation, forwards
  AnimateBack,  // the part's frame animation, backwards
  Rotate,       // turn by `amount` degrees (clockwise positive) in `seconds`
  FadeIn,       // to full opacity in `seconds`
  FadeOut,      // to transparent in `seconds`
  Pause,        // wait `seconds`
  Hover,        // move by (dx, dy) x (body width / 22) in `seconds`
};

struct CarMotion {
  CarMotionKind kind;
  float seconds = 0.0f;
  float amount = 0.0f;
  float dx = 0.0f;
  float dy = 0.0f;
};

// Builders for the steps, kept in a namespace of their own so that short names like pause()
// never meet the C library's.
namespace car_motion {

constexpr CarMotion animate() {
  return {CarMotionKind::Animate};
}
constexpr CarMotion animateBack() {
  return {CarMotionKind::AnimateBack};
}
constexpr CarMotion rotate(float seconds, float degrees) {
  return {CarMotionKind::Rotate, seconds, degrees};
}
constexpr CarMotion fadeIn(float seconds) {
  return {CarMotionKind::FadeIn, seconds};
}
constexpr CarMotion fadeOut(float seconds) {
  return {CarMotionKind::FadeOut, seconds};
}
constexpr CarMotion pause(float seconds) {
  return {CarMotionKind::Pause, seconds};
}
constexpr CarMotion hover(float seconds, float dx, float dy) {
  return {CarMotionKind::Hover, seconds, 0.0f, dx, dy};
}

}  // namespace car_motion

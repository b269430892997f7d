// The numbers of a hook's motion: the pendulum swing, the rope's speed out and back by the load's
// weight, and where the claw hangs for an angle and a rope length. Kept apart from the node so
// the rules can be checked (and simulated) without a scene.
#pragma once

#include "engine/base/Vec2.h"

class HookMotion {
 public:
  // The swing turns at +-90 degrees, 120 degrees per second.
  static constexpr float kSwingSpeed = 120.0f;
  static constexpr float kSwingLimit = 90.0f;
  // An empty hook moves a fifth of the window height per second at power rate 1.
  static constexpr double kRopeSpeedShare = 0.2;
  // The rope hangs a fifteenth of the window height while it swings.
  static constexpr float kRestLengthDivisor = 15.0f;

  // Where the pendulum is: degrees (0 straight down, positive to the left) and whether the angle
  // is growing.
  struct Swing {
    float angle = 0.0f;
    bool forward = true;
  };

  HookMotion() = delete;

  // One frame of the swing. The frame that reaches an end point only flips the direction, so the
  // end is held for that frame; the angle may overshoot the limit by up to one step.
  static Swing swing(Swing now, float dt);

  // 300 / (weight + 200) - 0.5 in single precision: 1 for an empty hook, 0.5 at weight 100,
  // 0 at 400. The share of the full speed a load leaves.
  static float weightFactor(float loadWeight);

  // The rope length after one frame of flying out (outwards true) or reeling in, for the load's
  // weight, the power rate and the window height. The step is taken in double precision and the
  // length narrowed back to single, so replays match frame for frame.
  static float ropeLength(float length, float loadWeight, float powerRate, float windowHeight,
                          float dt, bool outwards);

  // The claw's place below the hook's origin at the angle (degrees) and the rope length.
  static ov::Vec2 clawOffset(float angle, float length);
};

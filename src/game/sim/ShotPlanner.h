// The geometry a player reads off the screen before a tap: where the claw will go at an angle,
// what it touches first, how long the way out and back takes under the load, and what the load
// is worth as the player judges it.
#pragma once

#include "game/sim/FieldView.h"

class ShotPlanner {
 public:
  // What sending the claw out after `waitSeconds` at `angle` would bring.
  struct Shot {
    int item = -1;         // index in the view's items of the first item the claw touches
    float ropeLength = 0;  // the rope's length when it touches
    float seconds = 0;     // wait, way out and way back
    float worth = 0;       // the money it brings in, as the player judges it
  };

  ShotPlanner() = delete;

  // The shot from the hook at its current length, as seen in the view.
  static Shot shoot(const FieldView& view, const SeenHook& hook, float angle, float waitSeconds);
  // The money an item brings in when reeled in, as it looks; 0 for what pays nothing or stops
  // the claw.
  static float worthOf(const FieldView& view, const SeenItem& item);
  // How many of the view's hidden cells the claw's path at `angle` crosses between the rope
  // lengths `from` and `to`.
  static int unseenAlong(const FieldView& view, const SeenHook& hook, float angle, float from,
                         float to);
  // Seconds an empty claw takes out to `length` from the hook's length and back to rest.
  static float emptyTrip(const FieldView& view, const SeenHook& hook, float length);
  // Seconds the hook still needs to bring its load in.
  static float pullLeft(const FieldView& view, const SeenHook& hook);
  // The rope length at which the claw's catch box first touches the item's box along the ray
  // from `origin` at `angle`; negative when it never does from `fromLength` on.
  static float touchLength(const ov::Vec2& origin, float angle, float fromLength,
                           const ov::Size& claw, const ov::Vec2& itemAt, const ov::Size& itemSize);
};

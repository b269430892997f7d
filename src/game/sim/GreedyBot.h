// The default bot: it sends a claw out when the claw points at the catch worth the most money
// per second, counting the wait for the swing, the way out, what lies in the way and the slower
// way back under the load's weight. A claw that can be recalled is called back from a miss, and
// lets go of a load not worth its pull. It does not race another claw for the item that claw is
// flying at. The first player's bot also uses the props when they
// pay: strength for a long pull, the jewel prop for a rich load, luck for a lucky bag, the bomb
// for a load not worth its pull, and the clock when time runs short of the target.
#pragma once

#include "game/sim/Bot.h"

class GreedyBot : public Bot {
 public:
  // What sending the claw out after `waitSeconds` at `angle` would bring.
  struct Shot {
    int item = -1;         // index in the view's items of the first item the claw touches
    float ropeLength = 0;  // the rope's length when it touches
    float seconds = 0;     // wait, way out and way back
    float worth = 0;       // the money it brings in
  };

  std::vector<ov::Vec2> decide(const FieldView& view, std::size_t playerIndex,
                               float dt) override;

  // The prop button to tap now, if a prop pays; the first player's bot taps it.
  static std::vector<ov::Vec2> propTaps(const FieldView& view);
  // The shot from the hook at its current length, as seen in the view.
  static Shot shoot(const FieldView& view, const SeenHook& hook, float angle, float waitSeconds);
  // The money an item brings in when reeled in; 0 for what pays nothing or stops the claw.
  static float worthOf(const FieldView& view, const SeenItem& item);
  // The rope length at which the claw's catch box first touches the item's box along the ray
  // from `origin` at `angle`; negative when it never does from `fromLength` on.
  static float touchLength(const ov::Vec2& origin, float angle, float fromLength,
                           const ov::Size& claw, const ov::Vec2& itemAt, const ov::Size& itemSize);
};

// A simulated person at the screen. After each return of the claw the player takes a moment to
// look, picks the catch that pays best per second for how sure the shot is, and taps when the
// swinging claw should point at its middle, early or late by a timing error drawn for each tap.
// A claw that can be recalled is called back from a miss and lets go of a load not worth its
// pull, after the same kind of pause. With nothing worth a shot in sight, the player sends the
// claw into the fog, where the field's hidden part lies; a catch missed twice is given up. The first player reaches for the props the skill knows,
// when they pay. What the player judges comes from the view alone (looks, not figures), and
// every draw from a generator of the player's own, so the same seed gives the same game.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "game/sim/Bot.h"
#include "game/sim/Skill.h"

class PlayerModel : public Bot {
 public:
  PlayerModel(const Skill& skill, std::uint32_t seed);

  std::vector<ov::Vec2> decide(const FieldView& view, std::size_t playerIndex, float dt) override;

  // The prop that pays now for a player of `skill`, or -1: the clock when time runs short of
  // the target, and for a load being reeled in the bomb (poor and slow), luck (a lucky bag),
  // the jewel prop (rich) or strength (a long pull worth its time).
  static int propWanted(const FieldView& view, const Skill& skill);

  // A planned tap: wait this long for the claw to point at the middle of the chosen catch.
  struct Aim {
    bool found = false;
    float waitSeconds = 0.0f;
    ov::Vec2 target;  // where the chosen item lies now; for a shot into the fog, where it aims
    int kind = 0;     // the chosen item's ItemKind; -1 for a shot into the fog
    bool intoFog = false;
  };
  // The best aim of the swinging hook over one full swing for a player whose taps stray by
  // `timingSeconds`: for each catch in sight, the money a tap brings (the catch when it lands,
  // what lies beside it when it strays) over the seconds it costs either way; where the fog
  // hides part of the field, a shot into it for what it likely holds.
  static Aim aim(const FieldView& view, const SeenHook& hook, float timingSeconds, float dt);

 private:
  struct Hand {
    double now = 0.0;
    double readyAt = 0.0;  // looks at the field again from here
    double tapAt = -1.0;   // a tap planned for then; negative: none
    double recallAt = -1.0;
    bool running = false;
    Aim plan;
    std::vector<int> hookStates;
    bool shotOut = false;  // a tap sent the claw at `shot`, not yet back
    bool shotHeld = false;  // and it has been seen bringing something in
    Aim shot;
  };
  // A catch missed before, where it lies, and how often.
  struct Miss {
    ov::Vec2 at;
    int kind = 0;
    int count = 0;
  };

  // The start of the level and each return of a hook start a pause.
  void noticeReturns(Hand& hand, const FieldView& view, const SeenPlayer& player);
  std::vector<ov::Vec2> propTap(const FieldView& view, double now);
  bool planStillStands(const FieldView& view, const Hand& hand) const;
  // After a shot comes back empty: when its catch still lies where it lay, it was missed. A
  // claw that brought in something else in front of it only cleared the way.
  void judgeShot(Hand& hand, const FieldView& view);
  // The view without the catches given up on.
  FieldView withoutGivenUp(const FieldView& view) const;
  std::vector<ov::Vec2> send(Hand& hand, const std::vector<ov::Vec2>& tap);
  float pause();
  float timingError();
  float normal();

  Skill skill_;
  std::mt19937 random_;
  std::vector<Hand> hands_;
  std::vector<Miss> misses_;
  int propPlanned_ = -1;
  double propAt_ = 0.0;
};

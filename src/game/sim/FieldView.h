// What a player sees of a level on the screen: the items with their places, sizes and kinds, and
// each miner's claws with their angles. Bots decide from this alone: no exact values or weights,
// no lucky bag's content, nothing the fog veils beyond recognition.
#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

struct SeenItem {
  int kind = 0;         // an ItemKind
  float value = 0.0f;   // the money it looks worth: what its kind and size class bring
  float weight = 0.0f;  // how hard it looks to pull, the same way
  ov::Vec2 position;
  ov::Size size;
  float velocityX =
      0.0f;  // points per second along x as it looks; animals walk, the rest lies still
};

struct SeenHook {
  ov::Vec2 origin;  // where the rope hangs from, in world points
  float angle = 0.0f;
  bool swingForward = true;
  int state = 0;  // a HookState
  float length = 0.0f;
  float restLength = 0.0f;
  float maxLength = 0.0f;
  float powerRate = 1.0f;
  bool canRecall = false;
  bool breaksBaffle = false;
  ov::Size claw;  // the claw picture
  bool holding = false;
  SeenItem load;  // what the claw holds, when holding
};

struct SeenPlayer {
  ov::Rect touchRect;
  std::vector<SeenHook> hooks;
};

// A prop button of the bottom bar.
struct SeenProp {
  int index = 0;        // a PropType
  ov::Vec2 at;          // the button's centre, in world points
  bool usable = false;  // lit and not running
};

struct FieldView {
  ov::Size window;
  int gameMode = 0;
  int map = 0;
  int vehicle = 0;
  float valueRate = 1.0f;
  bool luckyBag = false;
  bool running = false;    // the level runs and takes taps
  float timeShare = 1.0f;  // what the level timer's bar still shows, 1 full to 0 empty
  int money = 0;           // the level money the top bar shows
  int target = 0;
  std::vector<SeenItem> items;
  std::vector<SeenPlayer> players;
  std::vector<SeenProp> props;  // none in contest mode
  // Where the fog hides the field: the centres of the grid cells (unseenStep points a side)
  // below the miners whose fog is too thick to make anything out.
  std::vector<ov::Vec2> unseen;
  float unseenStep = 0.0f;
};

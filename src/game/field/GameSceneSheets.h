// The sheets and pictures a level draws from, chosen by the mode, the map and the vehicle: the
// game scene loads them when it is built and gives them back when it is destroyed.
#pragma once

#include <string>
#include <vector>

class GameSceneSheets {
 public:
  // What one level needs, read at one moment.
  struct Choice {
    int gameMode = 0;
    int map = 0;
    int vehicle = 0;
  };

  // One cache operation: a frames file into or out of the sprite-frame cache, or a picture into
  // or out of the texture cache.
  struct Step {
    bool frames = false;
    std::string file;
    bool operator==(const Step&) const = default;
  };

  GameSceneSheets() = delete;

  // What load() and release() do, in their order.
  static std::vector<Step> loadSteps(const Choice& choice);
  static std::vector<Step> releaseSteps(const Choice& choice);

  // Loads into the caches; a missing file is logged once by the caches and skipped.
  static void load(const Choice& choice);
  // Takes out of the caches what load() brought in, each file once no other load of it is out
  // (a screen that replaces another draws from some of the same files).
  static void release(const Choice& choice);
  // Forgets every load: the caches were emptied with the services.
  static void forgetLoans();
};

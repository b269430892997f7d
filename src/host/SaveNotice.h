// Tells the player, once, when progress cannot be saved: the data folder cannot be written or
// the settings file's place is taken by a folder (seen at launch), the host refuses to keep it
// (a browser in private mode), or a save failed later (a full disk, a file that may not be
// replaced). The log names the place; the game goes on and tries again at its next save point.
#pragma once

#include <string>

class SaveNotice {
 public:
  // Whether a file could be saved as the store at storePath now (its folder takes a new file
  // and the path itself is no folder); false with the reason in problem.
  static bool canSave(const std::string& storePath, std::string& problem);

  // A refusal the host learnt of by itself (a browser that keeps no data for the page); every
  // check() from then on fails with it.
  static void reportRefusal(const std::string& problem);

  // Looks at the game's store; on the first failure logs it and asks for the toast.
  void check();
  // Asks for the toast when the store's last save failed, then shows the toast asked for, once
  // a scene other than startScene runs (the start-up logo gives way too soon for it); call
  // every frame.
  void update(const void* startScene);

 private:
  bool failed_ = false;
  bool told_ = false;
};

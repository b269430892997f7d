// Tells the player, once, when progress cannot be saved: the data folder cannot be written, the
// settings file's place is taken by a folder, or the host refuses to keep it. The log names the
// place; the game goes on.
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
  // Shows the toast asked for, once a scene other than startScene runs (the start-up logo gives
  // way too soon for it); call every frame.
  void update(const void* startScene);

 private:
  bool failed_ = false;
  bool told_ = false;
};

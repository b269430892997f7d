// Tells the player when progress cannot be saved, as soon as it is known and for as long as it
// lasts: the data folder cannot be written or the settings file's place is taken by a folder
// (seen at launch), the host does not keep the saves (a browser in private mode, or one whose
// storage refused a copy), or a save failed (a full disk, a file that may not be replaced). The
// notice (SaveFailedNotice) shows on every screen until a save is kept again; the log names the
// place once each time saving starts to fail. The game goes on and tries again at its next save
// point.
#pragma once

#include <string>

class SaveNotice {
 public:
  // Whether a file could be saved as the store at storePath now (its folder takes a new file
  // and the path itself is no folder); false with the reason in problem.
  static bool canSave(const std::string& storePath, std::string& problem);

  // What the host's own storage made of the last save (a browser's): empty when it kept it,
  // else why not. A refusal stands until the host reports a save it kept.
  static void reportHostSave(const std::string& problem);

  // Looks whether the game's store can be saved at all (at launch, and when the game goes to
  // the background); what it finds stands until it looks again or a save is written.
  void check();
  // Shows the notice while saving fails and takes it away once a save is kept; call every frame
  // with its seconds. The notice waits for a scene other than startScene (the start-up logo
  // gives way too soon for it to be read).
  void update(float dt, const void* startScene);
  // Whether progress cannot be saved now.
  bool failing() const { return failing_; }

 private:
  // Why saving fails now, as the log says it; empty when it does not.
  std::string problem() const;

  std::string checkProblem_;     // what check() found
  unsigned flushesAtCheck_ = 0;  // the store's written flushes when it found it
  bool failing_ = false;
  float secondsRead_ = 0.0f;  // how long the notice's sentence has been on screen
};

// The button captions of the desktop dialogs, in English and Chinese (the game's text file has
// none for dialogs its phones drew themselves); other languages read the English ones.
#pragma once

#include <string>

enum class DesktopCaption { Quit, Cancel, Open, Later, Rate, Share, Ok };

class DesktopCaptions {
 public:
  DesktopCaptions() = delete;

  // The caption in the device language.
  static std::string get(DesktopCaption caption);
  // The question of the quit confirmation.
  static std::string quitQuestion();
};

// The button captions and the quit question of the desktop dialogs, which a phone's own system
// draws, in the language of the game's texts.
#pragma once

#include <string>

enum class DesktopCaption { Quit, Cancel, Open, Later, Rate, Share, Ok };

class DesktopCaptions {
 public:
  DesktopCaptions() = delete;

  // The caption in the game's language.
  static std::string get(DesktopCaption caption);
  // The question of the quit confirmation.
  static std::string quitQuestion();
};

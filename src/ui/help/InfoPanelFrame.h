// What the help and team panels share: the board in the middle of the screen, its lines of
// text, its menu and the back button on its lower edge, and the way the menu opens a panel.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/ui/MenuItem.h"

namespace ov {
class Menu;
class Sprite;
}  // namespace ov
class WQExitableLayer;

struct InfoPanelLine {
  const char* key;  // text key of the line
  float y;          // fraction of the board's height
};

class InfoPanelFrame {
 public:
  InfoPanelFrame() = delete;

  // Adds the board "info_panel.png" at the window centre to panel and returns it.
  static ov::Sprite* addBoard(WQExitableLayer* panel);
  // Adds the lines to the board, each centred at half its width.
  static void addLines(ov::Sprite* board, std::span<const InfoPanelLine> lines);
  // Adds one line of text made by the caller, centred at half the board's width, at y (a
  // fraction of its height).
  static void addText(ov::Sprite* board, const std::string& text, float y);
  // Adds the board's menu with the back button that runs onBack; returns the menu for more
  // buttons.
  static ov::Menu* addMenuWithBackButton(ov::Sprite* board, ov::MenuItem::Callback onBack);

  // Adds panel to the running scene under the exitable tag and grows it; nothing for a null
  // panel or when no scene runs. The opener has played its click already.
  static void open(WQExitableLayer* panel);
};

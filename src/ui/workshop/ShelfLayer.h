// The workshop's first screen: the player's own levels, a page at a time, each to edit, play or
// delete; a new level on a chosen map; and a level from a pasted code. Back leads to map
// selection.
#pragma once

#include <string>

#include "ui/BackKeyLayer.h"

namespace ov {
class LabelBMFont;
class Menu;
class MenuItemSprite;
}  // namespace ov

class ShelfLayer : public BackKeyLayer {
 public:
  static constexpr int kRowsPerPage = 5;

  static ShelfLayer* create();
  bool init() override;
  void btnBackCallback() override;

  // What the buttons do, for them and for the tests.
  void newLevel();
  void nextMap();
  void edit(int index);
  void play(int index);
  void remove(int index);
  // Reads a code from the clipboard (or `code` when given) and opens it in the editor; refused
  // with the reason on the screen, nothing changed, when it is no good level.
  void paste(const std::string& code = {});
  std::string messageText() const;
  int newLevelMap() const { return newMap_; }

 private:
  void showPage();
  void showMessage(const std::string& text);

  ov::Menu* rows_ = nullptr;  // a child, built again with each page
  ov::Node* rowTexts_ = nullptr;
  ov::LabelBMFont* message_ = nullptr;
  ov::MenuItemSprite* mapButton_ = nullptr;
  int page_ = 0;
  int newMap_ = 0;
};

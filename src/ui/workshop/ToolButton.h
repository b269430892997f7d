// The workshop's buttons: a small glossy plaque with a caption in the player's language, fitted
// to the plaque whatever the language's length.
#pragma once

#include <string>

#include "engine/ui/MenuItemSprite.h"

class ToolButton {
 public:
  enum class Look { Tool, Play, Small };  // Small: a sign or an arrow

  ToolButton() = delete;
  // A button with the caption of `textKey`; the click sound plays before `callback`.
  static ov::MenuItemSprite* create(const char* textKey, ov::MenuItem::Callback callback,
                                    Look look = Look::Tool);
  // Changes the caption of a button made here.
  static void setCaption(ov::MenuItemSprite* button, const std::string& text);
};

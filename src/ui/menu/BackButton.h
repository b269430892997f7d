// The back button the mode, map and level selection screens show in the window's upper left
// corner.
#pragma once

#include "engine/ui/MenuItemSprite.h"

class BackButton {
 public:
  BackButton() = delete;

  // A back button made of the loaded sheets' back frames, placed three quarters of its own size
  // in from the window's upper left corner (for a menu at the origin), that runs callback on a
  // tap. A missing frame is logged once by the frame cache and leaves that face empty.
  static ov::MenuItemSprite* create(ov::MenuItem::Callback callback);
};

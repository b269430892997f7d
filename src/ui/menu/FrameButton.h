// A button made of two sprite frames of the loaded sheets, the shape every screen's buttons take.
#pragma once

#include <string>

#include "engine/ui/MenuItemSprite.h"

class FrameButton {
 public:
  FrameButton() = delete;

  // A menu item showing normalFrame, and pressedFrame while held, that runs callback on a tap.
  // A missing frame is logged once by the frame cache and leaves that face empty.
  static ov::MenuItemSprite* create(const std::string& normalFrame, const std::string& pressedFrame,
                                    ov::MenuItem::Callback callback);
};

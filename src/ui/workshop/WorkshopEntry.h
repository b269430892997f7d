// The way into the workshop from map selection: a button at the upper right, clear of the map
// cards and the corner borders.
#pragma once

#include "engine/base/Size.h"
#include "engine/ui/MenuItemSprite.h"

class WorkshopEntry {
 public:
  WorkshopEntry() = delete;
  // The button for a menu at the origin of a window of that size.
  static ov::MenuItemSprite* create(const ov::Size& window);
};

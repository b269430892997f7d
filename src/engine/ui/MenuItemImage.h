// A sprite menu item whose faces are loose pictures loaded by file name.
#pragma once

#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace ov {

class MenuItemImage : public MenuItemSprite {
 public:
  // An empty file name means no such face. Missing pictures are logged once by the texture
  // cache and give empty faces.
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                               const std::string& disabledFile = {}, Callback callback = {});

  // Public for ov::create; use the factory above.
  MenuItemImage();
  bool init(const std::string& normalFile, const std::string& selectedFile,
            const std::string& disabledFile, Callback callback);
};

}  // namespace ov

// A rounded rectangle drawn once into a picture of its own, for the desktop toasts, dialogs and
// key highlights (the game's sheets have no plain rounded shape). Edges are anti-aliased; the
// border is optional.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/render/Sprite.h"

namespace ov {

struct RoundedPanelStyle {
  float cornerRadius = 18.0f;  // points
  Color4B fill{24, 28, 38, 230};
  Color4B border{0, 0, 0, 0};  // alpha 0: no border
  float borderWidth = 0.0f;    // points
};

class RoundedPanel {
 public:
  RoundedPanel() = delete;

  // A sprite of the panel at size (anchor at its centre). Null when the picture cannot be made;
  // without a drawing device the sprite keeps its size and draws nothing.
  static Sprite* create(const Size& size, const RoundedPanelStyle& style);
};

}  // namespace ov

// Numbered frame names and animation rows for the sheet tables.
#include "art/game/FrameTable.h"

namespace assetgen::game {

std::string numberedFrame(const std::string& prefix, int index) {
  return prefix + std::to_string(index) + ".png";
}

void addAnimation(std::vector<FrameSpec>& frames, const std::string& prefix, int count, int width,
                  int height, const AnimationDraw& draw) {
  for (int i = 0; i < count; ++i) {
    frames.push_back({numberedFrame(prefix, i), width, height,
                      [draw, i, count](cairo_t* cr) { draw(cr, i, count); }});
  }
}

}  // namespace assetgen::game

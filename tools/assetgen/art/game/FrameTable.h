// Helpers for writing sheets as tables: one line per still frame, one line per animation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SheetSpec.h"

namespace assetgen::game {

// Draws frame `index` of an animation of `count` frames.
using AnimationDraw = std::function<void(cairo_t* cr, int index, int count)>;

// "<prefix><index>.png", the naming of every numbered frame in the game.
std::string numberedFrame(const std::string& prefix, int index);

// Appends frames <prefix>0.png … <prefix><count-1>.png, all of one size, so the animation never
// changes its hit box while it plays.
void addAnimation(std::vector<FrameSpec>& frames, const std::string& prefix, int count, int width,
                  int height, const AnimationDraw& draw);

// A painter (of a still frame or of an animation's frames) that draws in a space `drawnHeight`
// high, pressed upright into a frame `height` high.
template <class Draw>
auto pressedTo(int drawnHeight, int height, Draw draw) {
  return [=](cairo_t* cr, auto... frame) {
    cairo_scale(cr, 1.0, static_cast<double>(height) / drawnHeight);
    draw(cr, frame...);
  };
}

}  // namespace assetgen::game

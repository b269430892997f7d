// What every benchmark stands on: the generated resources, a scratch writable folder and, for
// the frame cases, the headless window with SDL's software renderer at the design size, the
// way --headless draws.
#pragma once

#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"

struct SDL_Renderer;

namespace ov {
class Window;
}

namespace bench {

inline constexpr float kFrame = 1.0f / 60.0f;

// The resources and a fresh writable folder; every game and engine singleton is emptied when
// the stage is made and again when it goes.
class GameStage {
 public:
  GameStage();
  ~GameStage();
  GameStage(const GameStage&) = delete;
  GameStage& operator=(const GameStage&) = delete;

  // Runs the director for `count` frames of 1/60 s each.
  static void steps(int count);
  // Empties every singleton the game touches: director, picture and font caches, game data,
  // audio.
  static void releaseGame();
  // The scratch folder, with a trailing slash.
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
};

// A game stage that also draws: an offscreen window, its software renderer, textures uploaded
// to it and an SdlRenderer over it.
class DrawingStage : public GameStage {
 public:
  DrawingStage();
  ~DrawingStage();

  // False when the window or its renderer could not be made.
  bool ready() const { return ready_; }
  ov::SdlRenderer& renderer() { return *renderer_; }
  SDL_Renderer* device() const;
  // One whole frame: update (no time passes, so the state measured stays), visit and draw.
  void frame();

 private:
  std::unique_ptr<ov::Window> window_;
  std::unique_ptr<ov::SdlRenderer> renderer_;
  bool ready_ = false;
};

}  // namespace bench

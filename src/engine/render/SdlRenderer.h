// The SDL2 backend: each batch becomes one SDL_RenderGeometry call. Design points map to window
// pixels with the exact-fit policy (x and y stretched independently), so any window size shows
// the whole design area.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/render/BatchingRenderer.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace ov {

class SdlRenderer : public BatchingRenderer {
 public:
  // Draws through the device, which the caller owns and keeps alive longer than this renderer.
  SdlRenderer(SDL_Renderer* device, Size designSize);
  // Out of line: the vertex buffer's element type is complete only in the source.
  ~SdlRenderer() override;

  void setDesignSize(Size designSize) { designSize_ = designSize; }
  Size designSize() const { return designSize_; }

  // Saves the next frame, complete but not yet shown, as a PNG; done (may be empty) learns
  // whether the file was written.
  using ScreenshotDone = std::function<void(bool written)>;
  void requestScreenshot(std::string path, ScreenshotDone done = {});

  // Writes what the device holds now to a PNG file; false (logged) when it cannot.
  bool saveScreenshot(const std::string& path) const;

 protected:
  void startFrame(Color4B clearColor) override;
  void submit(const Batch& batch) override;
  void applyClip(const Rect* worldRect) override;
  void finishFrame() override;

 private:
  struct PendingScreenshot {
    std::string path;
    ScreenshotDone done;
  };

  SDL_Renderer* device_;
  Size designSize_;
  float pixelsPerPointX_ = 1.0f;
  float pixelsPerPointY_ = 1.0f;
  int outputHeight_ = 0;
  std::vector<SDL_Vertex> deviceVertices_;
  std::vector<PendingScreenshot> screenshots_;
};

}  // namespace ov

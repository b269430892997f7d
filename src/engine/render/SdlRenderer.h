// The SDL2 backend: each batch becomes one SDL_RenderGeometry call. Design points map to window
// pixels with the exact-fit policy (x and y stretched independently), so any window size shows
// the whole design area. On SDL's software renderer an upright picture goes straight to the
// blitter instead, at its own size or resampled once to the size it is drawn at; opaque
// pictures are copied without blending, and a frame whose first picture is opaque and covers
// the whole output is not cleared first. Where SDL's software path is slow, the renderer draws
// into the output's pixels itself (SoftwareCanvas): turned and mirrored pictures, added light,
// and the still backdrop under a dimmed panel, kept as a picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/render/BatchingRenderer.h"
#include "engine/render/ResampleCache.h"
#include "engine/render/SoftwareCanvas.h"

namespace ov {

class SdlRenderer : public BatchingRenderer {
 public:
  // Draws through the device, which the caller owns and keeps alive longer than this renderer.
  // A software device draws into its window's surface, which this renderer also draws into
  // straight; a software device made on a surface of the caller's names that surface as canvas.
  SdlRenderer(SDL_Renderer* device, Size designSize, SDL_Surface* canvas = nullptr);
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

  // Whether the device is SDL's software renderer (and pictures are resampled once).
  bool drawsInSoftware() const { return software_; }
  // Pictures held resampled at their drawn size now.
  std::size_t resampledCopies() const { return resampled_.copies(); }

 protected:
  void startFrame(Color4B clearColor) override;
  void submit(const Batch& batch) override;
  void applyClip(const Rect* worldRect) override;
  void finishFrame() override;
  bool keepsBackdrops() const override { return canvas_.attached(); }
  void keepBackdrop() override;
  bool showBackdrop() override;
  void dropBackdrop() override;

 private:
  struct PendingScreenshot {
    std::string path;
    ScreenshotDone done;
  };

  // Where an upright picture of one colour lands, in whole output pixels, and what of it.
  struct Copy {
    SDL_Rect source;
    SDL_Rect target;
    SDL_Color color;
  };

  static bool isQuad(std::span<const int> indices, std::size_t first);
  void toDevice(const Batch& batch);
  void submitSoftware(const Batch& batch);
  bool uprightCopy(const Batch& batch, std::size_t first, Copy& copy) const;
  void drawCopy(const Batch& batch, const Copy& copy);
  // A quad turned, mirrored or sheared, drawn into the canvas; false when it is not one
  // parallelogram of one colour or its pixels cannot be had.
  bool drawMapped(const Batch& batch, std::size_t first);
  void drawGeometry(const Batch& batch, std::span<const int> indices);
  void attachCanvas();
  // Lets SDL carry out what it has queued before the canvas is drawn into.
  void settleForCanvas();
  // Clears the frame before its first drawing unless that drawing covers the whole output.
  void clearUnlessCovered(const Copy* first, bool opaque);

  SDL_Renderer* device_;
  bool software_ = false;
  Size designSize_;
  float pixelsPerPointX_ = 1.0f;
  float pixelsPerPointY_ = 1.0f;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  Color4B clearColor_;
  bool clearPending_ = false;
  std::vector<SDL_Vertex> deviceVertices_;
  std::vector<int> geometryIndices_;
  ResampleCache resampled_;
  SDL_Surface* givenCanvas_;
  SoftwareCanvas canvas_;
  std::vector<std::uint32_t> backdrop_;
  std::vector<PendingScreenshot> screenshots_;
};

}  // namespace ov

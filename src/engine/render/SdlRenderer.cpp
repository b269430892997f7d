// World points have y up from the bottom; SDL pixels have y down from the top, hence the flip
// in toPixels.
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "render";

SDL_BlendMode toSdl(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* device, Size designSize)
    : device_(device), designSize_(designSize) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::requestScreenshot(std::string path, ScreenshotDone done) {
  screenshots_.push_back({std::move(path), std::move(done)});
}

void SdlRenderer::startFrame(Color4B clearColor) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(device_, &width, &height);
  outputHeight_ = height;
  pixelsPerPointX_ = designSize_.width > 0 ? static_cast<float>(width) / designSize_.width : 1.0f;
  pixelsPerPointY_ =
      designSize_.height > 0 ? static_cast<float>(height) / designSize_.height : 1.0f;
  SDL_SetRenderDrawColor(device_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  SDL_RenderClear(device_);
}

void SdlRenderer::submit(const Batch& batch) {
  SDL_Texture* texture = batch.texture ? batch.texture->backendTexture() : nullptr;
  // A texture made before the device existed has no pixels here; white boxes would be worse
  // than nothing.
  if (batch.texture && !texture) return;
  deviceVertices_.clear();
  deviceVertices_.reserve(batch.vertices.size());
  for (const Vertex& v : batch.vertices) {
    deviceVertices_.push_back(
        {{v.position.x * pixelsPerPointX_,
          static_cast<float>(outputHeight_) - v.position.y * pixelsPerPointY_},
         {v.color.r, v.color.g, v.color.b, v.color.a},
         {v.texCoord.x, v.texCoord.y}});
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, toSdl(batch.blend));
  } else {
    SDL_SetRenderDrawBlendMode(device_, toSdl(batch.blend));
  }
  if (SDL_RenderGeometry(device_, texture, deviceVertices_.data(),
                         static_cast<int>(deviceVertices_.size()), batch.indices.data(),
                         static_cast<int>(batch.indices.size())) != 0) {
    logErrorOnce(kLog, std::string("drawing failed: ") + SDL_GetError());
  }
}

void SdlRenderer::applyClip(const Rect* worldRect) {
  if (!worldRect) {
    SDL_RenderSetClipRect(device_, nullptr);
    return;
  }
  // Whole pixels that the rectangle touches, so abutting clips leave no gap between them.
  const int left = static_cast<int>(std::floor(worldRect->minX() * pixelsPerPointX_));
  const int right = static_cast<int>(std::ceil(worldRect->maxX() * pixelsPerPointX_));
  const int top = static_cast<int>(
      std::floor(static_cast<float>(outputHeight_) - worldRect->maxY() * pixelsPerPointY_));
  const int bottom = static_cast<int>(
      std::ceil(static_cast<float>(outputHeight_) - worldRect->minY() * pixelsPerPointY_));
  const SDL_Rect pixels{left, top, right - left, bottom - top};
  SDL_RenderSetClipRect(device_, &pixels);
}

void SdlRenderer::finishFrame() {
  for (PendingScreenshot& shot : screenshots_) {
    const bool written = saveScreenshot(shot.path);
    if (shot.done) shot.done(written);
  }
  screenshots_.clear();
  SDL_RenderPresent(device_);
}

bool SdlRenderer::saveScreenshot(const std::string& path) const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(device_, &width, &height) != 0) return false;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
      &SDL_FreeSurface);
  if (!surface ||
      SDL_RenderReadPixels(device_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                           surface->pitch) != 0 ||
      IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    logError(kLog, "cannot save screenshot " + path + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace ov

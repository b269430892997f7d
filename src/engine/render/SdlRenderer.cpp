// World points have y up from the bottom; SDL pixels have y down from the top, hence the flip
// in toDevice.
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/Texture.h"
#include "engine/storage/FileUtils.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "render";

SDL_BlendMode toSdl(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// False for a null device or when SDL gives no information, which leaves the renderer on the plain
// geometry path.
bool drawsSoftware(SDL_Renderer* device) {
  SDL_RendererInfo info;
  return device && SDL_GetRendererInfo(device, &info) == 0 &&
         (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* device, Size designSize, SDL_Surface* canvas)
    : device_(device),
      software_(drawsSoftware(device)),
      designSize_(designSize),
      resampled_(device),
      givenCanvas_(canvas) {}

SdlRenderer::~SdlRenderer() = default;

// Only queued here: finishFrame saves the picture once the frame is fully drawn, and then calls
// done with the result.
void SdlRenderer::requestScreenshot(std::string path, ScreenshotDone done) {
  screenshots_.push_back({std::move(path), std::move(done)});
}

// Works out the scale from design points to output pixels: an output 1920 wide for a design 960
// wide gives 2 pixels per point. A design side of 0 gives 1 instead of a division by zero. Nothing
// is cleared yet; clearPending_ leaves that to the first drawing, which may make it needless.
void SdlRenderer::startFrame(Color4B clearColor) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(device_, &width, &height);
  const float perPointX =
      designSize_.width > 0 ? static_cast<float>(width) / designSize_.width : 1.0f;
  const float perPointY =
      designSize_.height > 0 ? static_cast<float>(height) / designSize_.height : 1.0f;
  if (width != outputWidth_ || height != outputHeight_ || perPointX != pixelsPerPointX_ ||
      perPointY != pixelsPerPointY_) {
    // Copies are kept by their size in pixels, so after a change of scale the old ones would
    // hardly be asked for again and would just fill the cache's budget.
    resampled_.clear();
  }
  outputWidth_ = width;
  outputHeight_ = height;
  pixelsPerPointX_ = perPointX;
  pixelsPerPointY_ = perPointY;
  clearColor_ = clearColor;
  clearPending_ = true;
  // Has to follow the new output size, which attachCanvas compares the surface with.
  attachCanvas();
}

// Finds the surface SDL's software renderer draws into, so that canvas_ can write its pixels
// directly. It is looked up anew for each frame, the given canvas first and the window's surface
// otherwise. With no match canvas_ stays detached, and drawCopy and drawMapped fall back to SDL.
void SdlRenderer::attachCanvas() {
  canvas_.detach();
  // While SDL draws into a picture of its own (a target texture) its pixels are out of reach.
  if (!software_ || SDL_GetRenderTarget(device_)) return;
  SDL_Surface* surface = givenCanvas_;
  if (!surface) {
    SDL_Window* window = SDL_RenderGetWindow(device_);
    surface = window ? SDL_GetWindowSurface(window) : nullptr;
  }
  // A surface of another size is not taken, since device coordinates are worked out for the output
  // size.
  if (surface && surface->w == outputWidth_ && surface->h == outputHeight_) {
    canvas_.attach(surface);
  }
}

// Call before canvas_ touches pixels. SDL queues its drawing, so without the flush earlier
// commands would run later and paint over what the canvas wrote; the pending clear would do the
// same.
void SdlRenderer::settleForCanvas() {
  clearUnlessCovered(nullptr, false);
  SDL_RenderFlush(device_);
}

// Carries out the frame's clear at most once, ahead of the first drawing. A first copy that is
// opaque, unclipped and reaches all four edges of the output makes the clear needless, as every
// pixel is overwritten anyway. Callers with no such copy pass nullptr, which always clears if a
// clear is pending.
void SdlRenderer::clearUnlessCovered(const Copy* first, bool opaque) {
  if (!clearPending_) return;
  clearPending_ = false;
  const bool covered = first && opaque && first->color.a == 255 && !currentClip() &&
                       first->target.x <= 0 && first->target.y <= 0 &&
                       first->target.x + first->target.w >= outputWidth_ &&
                       first->target.y + first->target.h >= outputHeight_;
  if (covered) return;
  SDL_SetRenderDrawColor(device_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  SDL_RenderClear(device_);
}

// Fills deviceVertices_ in the batch's order, so the batch's indices fit it too. On an output 1080
// high with 2 pixels per point, y = 100 becomes 1080 - 200 = 880. Texture coordinates already
// start at the top left and are passed on unchanged.
void SdlRenderer::toDevice(const Batch& batch) {
  deviceVertices_.clear();
  for (const Vertex& v : batch.vertices) {
    deviceVertices_.push_back(
        {{v.position.x * pixelsPerPointX_,
          static_cast<float>(outputHeight_) - v.position.y * pixelsPerPointY_},
         {v.color.r, v.color.g, v.color.b, v.color.a},
         {v.texCoord.x, v.texCoord.y}});
  }
}

void SdlRenderer::submit(const Batch& batch) {
  // A texture made before the device existed has no pixels here; white boxes would be worse
  // than nothing.
  if (batch.texture && !batch.texture->backendTexture()) return;
  // The drawing methods below read deviceVertices_ and not the batch's vertices, so this must come
  // first. It holds one batch at a time.
  toDevice(batch);
  if (software_ && batch.texture) {
    submitSoftware(batch);
    return;
  }
  clearUnlessCovered(nullptr, false);
  drawGeometry(batch, batch.indices);
}

// Walks the indices and picks the cheapest way for each piece: an upright quad becomes a rectangle
// copy, another quad is mapped onto the canvas if possible, and the rest is gathered in
// geometryIndices_ as triangles for SDL.
void SdlRenderer::submitSoftware(const Batch& batch) {
  const std::vector<int>& indices = batch.indices;
  geometryIndices_.clear();
  for (std::size_t i = 0; i < indices.size();) {
    Copy copy;
    const bool upright = uprightCopy(batch, i, copy);
    if (!upright && !isQuad(indices, i)) {
      geometryIndices_.insert(geometryIndices_.end(), indices.begin() + std::ptrdiff_t(i),
                              indices.begin() + std::ptrdiff_t(i + 3));
      i += 3;
      continue;
    }
    // Draws the triangles gathered so far before this quad. Otherwise they would land on top of a
    // quad that belongs above them.
    drawGeometry(batch, geometryIndices_);
    geometryIndices_.clear();
    if (upright) {
      drawCopy(batch, copy);
    } else if (!drawMapped(batch, i)) {
      // A quad that could not be mapped opens a new run of geometry. Loose triangles after it join
      // the same call, while a following quad has the run drawn first.
      geometryIndices_.insert(geometryIndices_.end(), indices.begin() + std::ptrdiff_t(i),
                              indices.begin() + std::ptrdiff_t(i + std::size(kQuadIndices)));
    }
    i += std::size(kQuadIndices);
  }
  drawGeometry(batch, geometryIndices_);
}

// Tells whether the indices from first on follow the quad pattern over four consecutive vertices.
// The length is checked first, because a lone triangle at the end has fewer indices than the
// pattern.
bool SdlRenderer::isQuad(std::span<const int> indices, std::size_t first) {
  if (first + std::size(kQuadIndices) > indices.size()) return false;
  const int base = indices[first];
  for (std::size_t k = 0; k < std::size(kQuadIndices); ++k) {
    if (indices[first + k] != base + kQuadIndices[k]) return false;
  }
  return true;
}

// Tests whether a quad can be drawn as a rectangle copy and fills copy if so. The comparisons are
// exact, so the slightest turn or skew sends the quad to drawMapped or to geometry. Device y and
// texture y both grow downwards, which is why the bottom corners must have the larger values.
bool SdlRenderer::uprightCopy(const Batch& batch, std::size_t first, Copy& copy) const {
  const std::vector<int>& indices = batch.indices;
  if (!isQuad(indices, first)) return false;
  const int base = indices[first];
  const SDL_Vertex& bottomLeft = deviceVertices_[std::size_t(base)];
  const SDL_Vertex& bottomRight = deviceVertices_[std::size_t(base) + 1];
  const SDL_Vertex& topLeft = deviceVertices_[std::size_t(base) + 2];
  const SDL_Vertex& topRight = deviceVertices_[std::size_t(base) + 3];
  // Upright, not mirrored, the picture the right way up and in one colour.
  const bool upright =
      bottomLeft.position.y == bottomRight.position.y &&
      topLeft.position.y == topRight.position.y && bottomLeft.position.x == topLeft.position.x &&
      bottomRight.position.x == topRight.position.x &&
      bottomRight.position.x > bottomLeft.position.x &&
      bottomLeft.position.y > topLeft.position.y && bottomLeft.tex_coord.x == topLeft.tex_coord.x &&
      bottomRight.tex_coord.x == topRight.tex_coord.x &&
      bottomLeft.tex_coord.y == bottomRight.tex_coord.y &&
      topLeft.tex_coord.y == topRight.tex_coord.y &&
      bottomRight.tex_coord.x > bottomLeft.tex_coord.x &&
      bottomLeft.tex_coord.y > topLeft.tex_coord.y &&
      sameColor(bottomLeft.color, bottomRight.color) &&
      sameColor(bottomLeft.color, topLeft.color) && sameColor(bottomLeft.color, topRight.color);
  if (!upright) return false;
  const float width = static_cast<float>(batch.texture->getPixelsWide());
  const float height = static_cast<float>(batch.texture->getPixelsHigh());
  // The source rectangle as SDL's software renderer takes it from texture coordinates (each
  // product cut to an integer), so the copy shows the very pixels the geometry would.
  const int left = static_cast<int>(topLeft.tex_coord.x * width);
  const int top = static_cast<int>(topLeft.tex_coord.y * height);
  // The size is measured from the already cut left edge: texels 10.6 to 20.4 give left 10 and
  // width int(20.4 - 10) = 10, where int(20.4 - 10.6) would give 9.
  copy.source = {left, top, static_cast<int>(topRight.tex_coord.x * width - float(left)),
                 static_cast<int>(bottomLeft.tex_coord.y * height - float(top))};
  // Whole pixels as SDL's software renderer takes a rectangle: each number cut to an integer.
  copy.target = {static_cast<int>(topLeft.position.x), static_cast<int>(topLeft.position.y),
                 std::max(1, static_cast<int>(topRight.position.x - topLeft.position.x)),
                 std::max(1, static_cast<int>(bottomLeft.position.y - topLeft.position.y))};
  copy.color = bottomLeft.color;
  // A target is widened to at least one pixel, but a source that was cut to nothing has no texel
  // to show; the quad then counts as not upright and goes the other way.
  return copy.source.w > 0 && copy.source.h > 0;
}

void SdlRenderer::drawCopy(const Batch& batch, const Copy& copy) {
  // With an opaque texture, full alpha and ordinary blending, the result equals the source. Such a
  // copy can hide the pending clear and be written without blending below.
  const bool opaque =
      batch.texture->isOpaque() && batch.blend == BlendMode::Alpha && copy.color.a == 255;
  clearUnlessCovered(&copy, opaque);
  // Glows are added straight into the output when the canvas is attached and the pixels are to be
  // had. Failing either, the copy goes through SDL as below.
  if (batch.blend == BlendMode::Additive && canvas_.attached()) {
    if (const PixelPicture* picture = resampled_.pixels(*batch.texture, copy.source, copy.target.w,
                                                        copy.target.h, canvas_.pictureFormat())) {
      settleForCanvas();
      canvas_.addPicture(*picture, copy.target.x, copy.target.y, copy.color);
      return;
    }
  }
  SDL_Texture* texture = batch.texture->backendTexture();
  const SDL_Rect* source = &copy.source;
  if (copy.source.w != copy.target.w || copy.source.h != copy.target.h) {
    if (SDL_Texture* resampled =
            resampled_.resampled(*batch.texture, copy.source, copy.target.w, copy.target.h)) {
      // The resampled copy holds just the source rectangle at target size, so all of it is drawn
      // and source becomes null. If the cache gives nothing, texture and source stay as they were
      // and SDL scales during the copy.
      texture = resampled;
      source = nullptr;
    }
  }
  // Set before each copy because textures keep their modes between draws, and the same picture may
  // come next with another tint or blend.
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : toSdl(batch.blend));
  SDL_SetTextureColorMod(texture, copy.color.r, copy.color.g, copy.color.b);
  SDL_SetTextureAlphaMod(texture, copy.color.a);
  if (SDL_RenderCopy(device_, texture, source, &copy.target) != 0) {
    logErrorOnce(kLog, std::string("drawing failed: ") + SDL_GetError());
  }
}

// Draws a turned, skewed or mirrored quad straight into the canvas. False means that nothing was
// drawn and the caller must send the quad as geometry; the checks that can fail therefore all come
// before the canvas is touched.
bool SdlRenderer::drawMapped(const Batch& batch, std::size_t first) {
  if (!canvas_.attached()) return false;
  const auto base = std::size_t(batch.indices[first]);
  const SDL_Vertex* corner = &deviceVertices_[base];  // bottom-left, bottom-right, top-left, top-right
  // drawMapped on the canvas takes one colour for the whole picture, so a quad with a gradient is
  // left to SDL, which blends colours between vertices.
  if (!sameColor(corner[0].color, corner[1].color) || !sameColor(corner[0].color, corner[2].color) ||
      !sameColor(corner[0].color, corner[3].color)) {
    return false;
  }
  // One parallelogram in both spaces: the fourth corner where the other three put it.
  constexpr float kPixelSlack = 0.05f, kTexelSlack = 1e-4f;
  // Three corners fix the mapping, so the fourth must be corner 1 + corner 2 - corner 0. With (10,
  // 50), (30, 40) and (0, 30) it has to lie at (20, 20). The slack allows for float rounding.
  const auto oneParallelogram = [&](auto at, float slack) {
    for (int axis = 0; axis < 2; ++axis) {
      if (std::fabs(at(3, axis) - (at(1, axis) + at(2, axis) - at(0, axis))) > slack) return false;
    }
    return true;
  };
  const auto position = [&](int k, int axis) {
    return axis == 0 ? corner[k].position.x : corner[k].position.y;
  };
  const auto texCoord = [&](int k, int axis) {
    return axis == 0 ? corner[k].tex_coord.x : corner[k].tex_coord.y;
  };
  if (!oneParallelogram(position, kPixelSlack) || !oneParallelogram(texCoord, kTexelSlack)) {
    return false;
  }
  // The texels the quad shows, as a rectangle of the texture: only that part is read back.
  const float size[2] = {float(batch.texture->getPixelsWide()),
                         float(batch.texture->getPixelsHigh())};
  int low[2], high[2];
  for (int axis = 0; axis < 2; ++axis) {
    // Takes the extremes over all four corners, since in a flipped or rotated frame any of them
    // may hold the smallest coordinate.
    float least = texCoord(0, axis), most = least;
    for (int k = 1; k < 4; ++k) {
      least = std::min(least, texCoord(k, axis));
      most = std::max(most, texCoord(k, axis));
    }
    // Rounded outwards so that partly shown texels are included: coordinates 0.1 to 0.3 on 256
    // texels span 25.6 to 76.8 and give 25 to 77. The clamp keeps the rectangle inside the
    // texture.
    low[axis] = std::clamp(int(std::floor(least * size[axis])), 0, int(size[axis]));
    high[axis] = std::clamp(int(std::ceil(most * size[axis])), 0, int(size[axis]));
    if (high[axis] <= low[axis]) return false;
  }
  const SDL_Rect source{low[0], low[1], high[0] - low[0], high[1] - low[1]};
  // Asking for the source's own size gives unscaled texels. The angle is no part of the cache's
  // key, so a spinning sprite finds the same picture in each frame.
  const PixelPicture* picture =
      resampled_.pixels(*batch.texture, source, source.w, source.h, canvas_.pictureFormat());
  if (!picture) return false;
  MappedQuad quad{};
  for (int axis = 0; axis < 2; ++axis) {
    // The quad is passed on as corner 0 and its edges to corners 1 and 2, once in pixels and once
    // in texels. Texel positions count from the read-back piece, hence the subtraction of low:
    // 25.6 in the texture is 0.6 in a piece starting at 25.
    quad.origin[axis] = position(0, axis);
    quad.edgeS[axis] = position(1, axis) - position(0, axis);
    quad.edgeT[axis] = position(2, axis) - position(0, axis);
    quad.texelOrigin[axis] = texCoord(0, axis) * size[axis] - float(low[axis]);
    quad.texelS[axis] = (texCoord(1, axis) - texCoord(0, axis)) * size[axis];
    quad.texelT[axis] = (texCoord(2, axis) - texCoord(0, axis)) * size[axis];
  }
  settleForCanvas();
  canvas_.drawMapped(*picture, quad, corner[0].color, batch.blend);
  return true;
}

void SdlRenderer::drawGeometry(const Batch& batch, std::span<const int> indices) {
  if (indices.empty()) return;
  SDL_Texture* texture = batch.texture ? batch.texture->backendTexture() : nullptr;
  clearUnlessCovered(nullptr, false);
  if (texture) {
    // Tint and opacity are in the vertex colours here, so the mods go back to 255; a tint left by
    // an earlier drawCopy would be multiplied in as well.
    SDL_SetTextureBlendMode(texture, toSdl(batch.blend));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  } else {
    // Without a texture SDL takes the blend mode from the renderer's own draw state.
    SDL_SetRenderDrawBlendMode(device_, toSdl(batch.blend));
  }
  if (SDL_RenderGeometry(device_, texture, deviceVertices_.data(),
                         static_cast<int>(deviceVertices_.size()), indices.data(),
                         static_cast<int>(indices.size())) != 0) {
    logErrorOnce(kLog, std::string("drawing failed: ") + SDL_GetError());
  }
}

// Sets the same clip on SDL and on the canvas, because pixels written by the canvas do not pass
// through SDL's clipping. Null lifts both.
void SdlRenderer::applyClip(const Rect* worldRect) {
  if (!worldRect) {
    SDL_RenderSetClipRect(device_, nullptr);
    canvas_.setClip(nullptr);
    return;
  }
  // Whole pixels that the rectangle touches, so abutting clips leave no gap between them.
  const int left = static_cast<int>(std::floor(worldRect->minX() * pixelsPerPointX_));
  const int right = static_cast<int>(std::ceil(worldRect->maxX() * pixelsPerPointX_));
  // The flip makes the upper edge come from maxY. On an output 1080 high with 2 pixels per point,
  // maxY 100.3 gives 879.4, cut down to 879, and minY 50.2 gives 979.6, raised to 980.
  const int top = static_cast<int>(
      std::floor(static_cast<float>(outputHeight_) - worldRect->maxY() * pixelsPerPointY_));
  const int bottom = static_cast<int>(
      std::ceil(static_cast<float>(outputHeight_) - worldRect->minY() * pixelsPerPointY_));
  const SDL_Rect pixels{left, top, right - left, bottom - top};
  SDL_RenderSetClipRect(device_, &pixels);
  canvas_.setClip(&pixels);
}

void SdlRenderer::finishFrame() {
  // In a frame where nothing was drawn the clear is still pending; without this the old contents
  // would be shown.
  clearUnlessCovered(nullptr, false);
  resampled_.endFrame();
  // Screenshots are taken before the present, as SDL does not promise what the back buffer holds
  // after it.
  for (PendingScreenshot& shot : screenshots_) {
    const bool written = saveScreenshot(shot.path);
    if (shot.done) shot.done(written);
  }
  screenshots_.clear();
  SDL_RenderPresent(device_);
}

// Settles first, so that the kept picture includes the clear and the drawing still queued in SDL.
void SdlRenderer::keepBackdrop() {
  settleForCanvas();
  canvas_.keep(backdrop_);
}

// Puts the kept picture back in place of drawing the scene again. False when there is no canvas,
// no picture, or one with another number of pixels than the canvas; the output is then untouched.
bool SdlRenderer::showBackdrop() {
  if (!canvas_.attached() || backdrop_.empty() ||
      backdrop_.size() != std::size_t(canvas_.width()) * std::size_t(canvas_.height())) {
    return false;
  }
  // The kept picture covers the whole output: no clear under it.
  clearPending_ = false;
  // Commands still queued must run before the picture is put back, or they would later draw over
  // it.
  SDL_RenderFlush(device_);
  canvas_.putBack(backdrop_);
  return true;
}

void SdlRenderer::dropBackdrop() {
  // With an empty picture showBackdrop returns false until keepBackdrop fills it again.
  backdrop_ = {};
}

bool SdlRenderer::saveScreenshot(const std::string& path) const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(device_, &width, &height) != 0) return false;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
      &SDL_FreeSurface);
  std::string png;
  // The steps run in this order and stop at the first failure, so only pixels that were really
  // read get encoded. The surface is freed on each way out by its unique_ptr.
  if (!surface ||
      SDL_RenderReadPixels(device_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                           surface->pitch) != 0 ||
      !encodePng(surface.get(), png)) {
    logError(kLog, "cannot save screenshot " + path + ": " + SDL_GetError());
    return false;
  }
  // A new file renamed into place: a full disk leaves no piece of a picture behind, and a
  // second link of an old screenshot keeps what it had.
  if (!FileUtils::getInstance()->writeFileAtomically(path, png)) {
    logError(kLog, "cannot save screenshot " + path + ": the file could not be written");
    return false;
  }
  return true;
}

}  // namespace ov

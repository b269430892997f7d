// The picture is read back from the sheet's file once: on a machine without a drawing device
// (the simulator) the texture keeps no pixels, and the sight must follow the very pixels the
// game draws.
#include "game/fog/FogVeil.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "game/fog/GameFogLayer.h"

namespace {

// Turns the alpha channel of one sprite frame into a measure of how much fog lies over window
// points. Loading decodes the sheet and unpacks the frame into an alpha grid; frameOf then notes
// each visible bank's inverse transform, window box and opacity at that moment, and the Frame's
// queries look window points up in the grid through them. A Frame holds a plain pointer to its
// veil, so the veil must outlive it and must not be moved meanwhile.
constexpr const char* kFogFrame = "fog.png";
// coverOf samples a rectangle on this many points a side.
constexpr int kCoverSamples = 5;
// The sheets are a few megabytes at most.
constexpr std::size_t kMaxSheetBytes = 64u * 1024u * 1024u;

ov::SurfacePtr readPicture(const std::string& path) {
  std::string bytes;
  std::string problem;
  if (path.empty() || !ov::FileUtils::getInstance()->readFile(path, bytes, kMaxSheetBytes)) {
    ov::logErrorOnce("fog", "cannot read the fog picture's sheet " + path);
    return nullptr;
  }
  ov::SurfacePtr pixels = ov::decodePicture(bytes, {}, problem);
  if (!pixels) ov::logErrorOnce("fog", "cannot read the fog picture's sheet " + path + ": " + problem);
  return pixels;
}

}  // namespace

std::optional<FogVeil> FogVeil::load() {
  const ov::SpriteFrame* frame = ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFogFrame);
  if (frame == nullptr) return std::nullopt;
  return ofFrame(*frame);
}

std::optional<FogVeil> FogVeil::ofFrame(const ov::SpriteFrame& frame) {
  if (frame.getTexture() == nullptr) return std::nullopt;
  const ov::SurfacePtr sheet = readPicture(frame.getTexture()->getSourcePath());
  if (!sheet) return std::nullopt;
  FogVeil veil;
  veil.size_ = frame.getOriginalSize();
  veil.width_ = static_cast<int>(std::lround(veil.size_.width));
  veil.height_ = static_cast<int>(std::lround(veil.size_.height));
  // Starts fully clear, so the margins trimmed off in the sheet, which the loop below never
  // writes, count as no fog.
  veil.alpha_.assign(static_cast<std::size_t>(veil.width_ * veil.height_), 0);
  // The trimmed picture sits in its original as the frame's offset says (y up).
  const ov::Rect& stored = frame.getRect();
  const int trimmedW = static_cast<int>(stored.size.width);
  const int trimmedH = static_cast<int>(stored.size.height);
  // The offset runs from the original's centre to the trimmed picture's centre: with widths 100
  // and 60 and offset 10, left is 50 + 10 - 30 = 30.
  const int left = static_cast<int>(std::lround(veil.size_.width / 2 + frame.getOffset().x -
                                                stored.size.width / 2));
  // Rows count downwards while the offset points up, hence the minus sign.
  const int top = static_cast<int>(std::lround(veil.size_.height / 2 - frame.getOffset().y -
                                               stored.size.height / 2));
  const auto* pixels = static_cast<const Uint32*>(sheet->pixels);
  for (int y = 0; y < trimmedH; ++y) {
    for (int x = 0; x < trimmedW; ++x) {
      // A rotated frame is stored turned a quarter clockwise.
      const int sx = static_cast<int>(stored.origin.x) + (frame.isRotated() ? trimmedH - 1 - y : x);
      // The stored rectangle keeps its unrotated size. For a rotated 60 x 40 frame, picture pixel
      // (0, 0) is read from column 39, row 0 of the stored block, and x then runs down the sheet.
      const int sy = static_cast<int>(stored.origin.y) + (frame.isRotated() ? x : y);
      const int ox = left + x, oy = top + y;
      if (sx < 0 || sy < 0 || sx >= sheet->w || sy >= sheet->h || ox < 0 || oy < 0 ||
          ox >= veil.width_ || oy >= veil.height_)
        continue;
      Uint8 r, g, b, a;
      // The pitch is in bytes and may include row padding, so the row step is pitch / 4 four-byte
      // pixels, not the width.
      SDL_GetRGBA(pixels[sy * sheet->pitch / 4 + sx], sheet->format, &r, &g, &b, &a);
      veil.alpha_[static_cast<std::size_t>(oy * veil.width_ + ox)] = a;
    }
  }
  return veil;
}

float FogVeil::pictureOpacity(ov::Vec2 point) const {
  // Floor, not a plain cast, sends -0.5 to -1 and so outside; a cast would read column 0.
  const int x = static_cast<int>(std::floor(point.x));
  const int y = height_ - 1 - static_cast<int>(std::floor(point.y));
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
  return static_cast<float>(alpha_[static_cast<std::size_t>(y * width_ + x)]) / 255.0f;
}

FogVeil::Frame FogVeil::frameOf(const GameFogLayer& fog) const {
  Frame frame;
  frame.veil_ = this;
  // A hidden ancestor hides the fog as well, so the whole parent chain is checked.
  for (const ov::Node* node = &fog; node != nullptr; node = node->getParent())
    if (!node->isVisible()) return frame;
  for (const ov::RefPtr<ov::Sprite>& bank : fog.getFogSprites()) {
    if (!bank->isVisible() || bank->getDisplayedOpacity() == 0) continue;
    const ov::AffineTransform toWindow = bank->getNodeToWorldTransform();
    // The box uses the untrimmed size to match the alpha grid. For a turned bank it is larger than
    // the picture; pictureOpacity answers 0 in the spare corners.
    frame.banks_.push_back({toWindow.inverted(), toWindow.applyToRect({{0, 0}, size_}),
                            static_cast<float>(bank->getDisplayedOpacity()) / 255.0f});
  }
  return frame;
}

float FogVeil::Frame::opacityAt(ov::Vec2 window) const {
  float through = 1.0f;
  for (const Bank& bank : banks_) {
    if (!bank.reach.containsPoint(window)) continue;
    // Each bank passes on a share of what the others let through: opacities 0.5 and 0.4 leave 0.5
    // x 0.6 = 0.3, so the result is 0.7 in either order.
    through *= 1.0f - bank.opacity * veil_->pictureOpacity(bank.toPicture.apply(window));
  }
  return 1.0f - through;
}

float FogVeil::Frame::coverOf(const ov::Rect& window) const {
  if (banks_.empty()) return 0.0f;
  float sum = 0.0f;
  for (int row = 0; row < kCoverSamples; ++row) {
    for (int column = 0; column < kCoverSamples; ++column) {
      // Samples sit at cell centres, 0.1, 0.3, 0.5, 0.7 and 0.9 of the side, never on the edge.
      const float fx = (static_cast<float>(column) + 0.5f) / kCoverSamples;
      const float fy = (static_cast<float>(row) + 0.5f) / kCoverSamples;
      sum += opacityAt({window.minX() + fx * window.size.width,
                        window.minY() + fy * window.size.height});
    }
  }
  return sum / static_cast<float>(kCoverSamples * kCoverSamples);
}

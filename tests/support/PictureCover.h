// Where pictures really cover the screen: the sprites of a scene that show a frame, and whether
// the opaque pixels of two of them land on the same window point. The pixels are read back from
// the generated sheet pictures, so a picture's clear margins and the gaps of its shape (an L of
// timber, a round button) count as uncovered.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/PixelFile.h"

namespace ovtest {

// Every visible sprite under root (root included) that shows the frame, in drawing order.
inline void collectSpritesShowing(ov::Node* root, const std::string& frameName,
                                  std::vector<ov::Sprite*>& found) {
  if (root == nullptr || !root->isVisible()) return;
  ov::SpriteFrame* frame = ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  auto* sprite = dynamic_cast<ov::Sprite*>(root);
  if (frame != nullptr && sprite != nullptr && sprite->getSpriteFrame() == frame) {
    found.push_back(sprite);
  }
  for (ov::Node* child : root->getChildren()) collectSpritesShowing(child, frameName, found);
}

inline std::vector<ov::Sprite*> spritesShowing(ov::Node* root, const std::string& frameName) {
  std::vector<ov::Sprite*> found;
  collectSpritesShowing(root, frameName, found);
  return found;
}

// The window rectangle a node's content box covers (its corners turned into window points).
inline ov::Rect windowBox(const ov::Node& node, const ov::Rect& local) {
  const ov::Vec2 corners[] = {node.convertToWorldSpace(local.origin),
                              node.convertToWorldSpace({local.maxX(), local.minY()}),
                              node.convertToWorldSpace({local.minX(), local.maxY()}),
                              node.convertToWorldSpace({local.maxX(), local.maxY()})};
  float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (const ov::Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    y0 = std::min(y0, c.y);
    x1 = std::max(x1, c.x);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

inline ov::Rect windowBox(const ov::Node& node) {
  return windowBox(node, {ov::Vec2(), node.getContentSize()});
}

// The trimmed part of a sprite's frame, where anything of the picture is drawn, in the sprite's
// own points.
inline ov::Rect drawnPart(const ov::Sprite& sprite) {
  const ov::SpriteFrame* frame = sprite.getSpriteFrame();
  if (frame == nullptr) return {ov::Vec2(), sprite.getContentSize()};
  const ov::Size original = frame->getOriginalSize();
  const ov::Size trimmed = frame->getRect().size;
  return {original.width / 2 + frame->getOffset().x - trimmed.width / 2,
          original.height / 2 + frame->getOffset().y - trimmed.height / 2, trimmed.width,
          trimmed.height};
}

inline ov::Rect drawnWindowBox(const ov::Sprite& sprite) {
  return windowBox(sprite, drawnPart(sprite));
}

// The sheet pictures of the generated resources, by the texture the engine made of each.
class SheetPixels {
 public:
  explicit SheetPixels(const std::vector<std::string>& sheetPictures) {
    for (const std::string& name : sheetPictures) {
      ov::Texture* texture = ov::TextureCache::getInstance()->getTextureForKey(name);
      if (texture == nullptr) continue;
      SurfacePtr pixels = loadPixels(std::string(OREVAULT_TEST_RES_DIR) + "/" + name);
      if (pixels) sheets_.emplace(texture, std::move(pixels));
    }
  }

  // The opacity (0..255) of the sprite's picture at a window point; 0 off the picture.
  int opacityAt(const ov::Sprite& sprite, ov::Vec2 window) const {
    const ov::SpriteFrame* frame = sprite.getSpriteFrame();
    if (frame == nullptr) return 0;
    const auto sheet = sheets_.find(frame->getTexture());
    if (sheet == sheets_.end()) return 0;
    ov::Vec2 at = sprite.convertToNodeSpace(window);
    const ov::Size original = frame->getOriginalSize();
    if (sprite.isFlippedX()) at.x = original.width - at.x;
    if (sprite.isFlippedY()) at.y = original.height - at.y;
    const ov::Rect part = drawnPart(sprite);
    if (!part.containsPoint(at)) return 0;
    const int x = static_cast<int>(frame->getRect().minX() + (at.x - part.minX()));
    const int y = static_cast<int>(frame->getRect().minY() + (part.maxY() - at.y));
    const SDL_Surface* surface = sheet->second.get();
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    return static_cast<int>(pixel >> 24);
  }

  // A window point where both pictures are mostly opaque, if there is one (checked every point).
  bool coverTheSamePoint(const ov::Sprite& a, const ov::Sprite& b,
                         ov::Vec2* where = nullptr) const {
    const ov::Rect common = drawnWindowBox(a).intersection(drawnWindowBox(b));
    for (float y = common.minY() + 0.5f; y < common.maxY(); y += 1.0f) {
      for (float x = common.minX() + 0.5f; x < common.maxX(); x += 1.0f) {
        if (opacityAt(a, {x, y}) > kOpaque && opacityAt(b, {x, y}) > kOpaque) {
          if (where != nullptr) *where = {x, y};
          return true;
        }
      }
    }
    return false;
  }

  bool holds(const ov::Sprite& sprite) const {
    return sprite.getSpriteFrame() != nullptr &&
           sheets_.contains(sprite.getSpriteFrame()->getTexture());
  }

 private:
  // Soft glows and shadows below this do not hide what lies under them.
  static constexpr int kOpaque = 128;

  std::map<const ov::Texture*, SurfacePtr> sheets_;
};

}  // namespace ovtest

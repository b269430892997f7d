// A sprite: a node that shows one sprite frame, centred on its anchor (0.5, 0.5), with the
// frame's untrimmed source size as its content size. A sprite whose picture is missing stays on
// the stage empty, so a lost file costs a picture, never the screen.
#pragma once

#include <string>

#include "engine/action/FrameTarget.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace ov {

class Sprite : public Node, public FrameTarget {
 public:
  // An empty sprite (no picture, zero size).
  static Sprite* create();
  // The whole picture of a resource file through the texture cache; empty when it is missing.
  static Sprite* create(const std::string& fileName);
  // The whole texture; empty for a null texture.
  static Sprite* createWithTexture(Texture* texture);
  // Empty for a null frame.
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // A frame of the sprite-frame cache; empty (logged once by name) when no loaded sheet has it.
  static Sprite* createWithSpriteFrameName(const std::string& frameName);

  // Public for ov::create; use the factories above.
  Sprite();
  bool init() override;
  bool init(SpriteFrame* frame);

  // Shows another frame; the content size becomes its source size. A null frame empties the
  // sprite.
  void setSpriteFrame(SpriteFrame* frame);
  // A frame of the sprite-frame cache; a missing name (logged once) keeps the current frame.
  void setSpriteFrame(const std::string& frameName);
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

  // Mirrors the picture inside the content box.
  void setFlippedX(bool flipped);
  void setFlippedY(bool flipped);
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void setBlendMode(BlendMode blend) { blend_ = blend; }
  BlendMode getBlendMode() const { return blend_; }

  // FrameTarget, for Animate.
  void setDisplayFrame(SpriteFrame* frame) override { setSpriteFrame(frame); }
  SpriteFrame* getDisplayFrame() const override { return frame_.get(); }

  void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

  // The quad in the sprite's own space (positions) with texture coordinates, in the order
  // bottom-left, bottom-right, top-left, top-right; colours are filled in when drawing.
  const Vertex (&localQuad() const)[4] { return quad_; }

 private:
  void updateQuad();

  RefPtr<SpriteFrame> frame_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  BlendMode blend_ = BlendMode::Alpha;
  Vertex quad_[4];
};

}  // namespace ov

// A sprite frame: a piece of a texture with the trimming data that puts a cut-down picture back
// where it sat in its untrimmed original.
#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/render/Texture.h"

namespace ov {

class SpriteFrame : public Ref {
 public:
  // rect: origin = top-left of the stored picture in texture pixels (y down), size = its
  // unrotated size; rotated: stored turned 90 degrees clockwise; offset: trimmed centre minus
  // source centre in points (y up); originalSize: the untrimmed size. Autoreleased; null for a
  // null texture. The frame holds a reference to the texture.
  static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                             const Size& originalSize);
  // The whole texture, untrimmed.
  static SpriteFrame* createWithTexture(Texture* texture);

  // Public for ov::create; use the factories above.
  SpriteFrame() = default;
  bool init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
            const Size& originalSize);

  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }

 private:
  RefPtr<Texture> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace ov

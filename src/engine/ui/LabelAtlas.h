// An atlas label: text drawn from a character-map picture cut into equal cells, in character
// order from a first character ("0" for the digit maps, "/" for the price and count maps).
// Each character takes one cell width, so the content size is glyph count x cell width by the
// cell height, whatever the characters are. Anchor (0, 0) like any plain node.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace ov {

class LabelAtlas : public Node {
 public:
  // charMapFile is a loose picture of the resource folders (not a sheet frame). A missing
  // picture is logged once by name; the label keeps its size and draws nothing. Cell sizes
  // below one point are taken as zero: the label then has no width and draws nothing.
  static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, int startCharMap);

  // Public for ov::create; use the factory above.
  LabelAtlas();
  bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
            int startCharMap);

  // Replaces the text; the content size follows.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }

  void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

 private:
  RefPtr<Texture> texture_;
  std::string text_;
  int itemWidth_ = 0;
  int itemHeight_ = 0;
  int startChar_ = '0';
};

}  // namespace ov

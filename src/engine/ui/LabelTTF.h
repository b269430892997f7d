// A system-font label: text rendered by SDL_ttf into a texture of its own. Lines break at '\n'
// and are aligned inside the dimensions box (or the text's own box when no dimensions are
// given, which is also the content size). Anchor (0.5, 0.5); the text is white in the texture
// and takes the node's colour and opacity.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextAlignment.h"

namespace ov {

class LabelTTF : public Node {
 public:
  static constexpr int kMaxTexturePixels = 4096;  // longer texts are cut at this size

  // fontName: "Arial", any family name (both drawn with DejaVu Sans) or a font file of the
  // resource folders; fontSize in points. Dimensions with a zero side take that side from the
  // text. A font that cannot be opened is logged once; the label then draws nothing.
  static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                          const Size& dimensions = Size(),
                          TextHAlignment hAlignment = TextHAlignment::Left,
                          TextVAlignment vAlignment = TextVAlignment::Top);

  // Public for ov::create; use the factory above.
  LabelTTF();
  bool init(const std::string& text, const std::string& fontName, float fontSize,
            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

  // Each setter renders the text again; the content size follows.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontSize(float fontSize);
  float getFontSize() const { return fontSize_; }
  void setDimensions(const Size& dimensions);
  const Size& getDimensions() const { return dimensions_; }
  void setHorizontalAlignment(TextHAlignment alignment);
  void setVerticalAlignment(TextVAlignment alignment);

  // The rendered text; null when there is nothing to draw.
  Texture* getTexture() const { return texture_.get(); }

  void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

 private:
  void render();

  std::string text_;
  std::string fontName_;
  float fontSize_ = 12.0f;
  Size dimensions_;
  TextHAlignment hAlignment_ = TextHAlignment::Left;
  TextVAlignment vAlignment_ = TextVAlignment::Top;
  RefPtr<Texture> texture_;
};

}  // namespace ov

// A loaded bitmap font: its parsed data and the page textures, shared by every label that uses
// the font through the bitmap-font cache.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/ui/BitmapFontData.h"

namespace ov {

class BitmapFont : public Ref {
 public:
  // Takes the parsed data and the page textures in page order (null for a missing page).
  // Autoreleased.
  static BitmapFont* create(BitmapFontData data, std::vector<RefPtr<Texture>> pages);

  // Public for ov::create; use the factory above.
  BitmapFont() = default;
  bool init(BitmapFontData data, std::vector<RefPtr<Texture>> pages);

  const BitmapFontData& data() const { return data_; }
  // The page's texture; null when the page is unknown or its picture was missing.
  Texture* page(int index) const;

 private:
  BitmapFontData data_;
  std::vector<RefPtr<Texture>> pages_;
};

}  // namespace ov

// A loaded bitmap font: its parsed data and the page textures, shared by every label that uses
// the font through the bitmap-font cache. A font's pages each hold the glyphs of one script, so a
// page is loaded only when a text first needs one of its glyphs: the language in use pays for
// its own pages, and a text in another language (after a language switch) loads its pages then.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/ui/BitmapFontData.h"

namespace ov {

class BitmapFont : public Ref {
 public:
  // Takes the parsed data and the resource folder its page files lie in ("" or ending in '/').
  // No page is loaded yet. Autoreleased.
  static BitmapFont* create(BitmapFontData data, std::string folder);

  // Public for ov::create; use the factory above.
  BitmapFont() = default;
  bool init(BitmapFontData data, std::string folder);

  const BitmapFontData& data() const { return data_; }
  // The page's texture as loaded so far: null when the page is unknown, not loaded yet or its
  // picture was missing. Drawing reads this; it never touches a file.
  Texture* page(int index) const;
  // Loads the page through the texture cache unless it is loaded; a page whose picture was
  // missing is looked for again (a page fetched later then draws), reported once by the cache.
  Texture* loadPage(int index);

 private:
  BitmapFontData data_;
  std::string folder_;
  std::vector<RefPtr<Texture>> pages_;  // parallel to data_.pageFiles, empty until loaded
};

}  // namespace ov

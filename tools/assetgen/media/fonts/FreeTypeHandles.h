// Owning handles for FreeType objects; a face must be released before its library.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace assetgen::media {

struct FreeTypeLibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FreeTypeFaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

using FreeTypeLibrary = std::unique_ptr<FT_LibraryRec_, FreeTypeLibraryDeleter>;
using FreeTypeFace = std::unique_ptr<FT_FaceRec_, FreeTypeFaceDeleter>;

}  // namespace assetgen::media

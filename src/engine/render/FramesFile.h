// The frames file of a sprite sheet: the property-list XML that names the sheet's texture and
// cuts it into named frames. Parsing is kept apart from the cache so it can be checked on text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace ov {

struct FrameDescription {
  std::string name;      // the frame's key, ".png" included
  Rect rect;             // stored picture: origin = top-left in texture pixels (y down),
                         // size = the unrotated trimmed size
  bool rotated = false;  // stored turned 90 degrees clockwise (occupies h x w in the texture)
  Vec2 offset;           // trimmed centre minus source centre, in points, y up
  Size sourceSize;       // the untrimmed size
};

struct FramesFile {
  std::string textureFileName;  // as the metadata names it
  std::vector<FrameDescription> frames;
};

// Parses the text of a frames file. False (out left empty) when the text is not a property list
// with a frames dictionary and a texture name; a frame with unreadable fields is skipped and
// named in the log, the others are kept.
[[nodiscard]] bool parseFramesFile(std::string_view xml, FramesFile& out);

}  // namespace ov

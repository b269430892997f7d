// Writes the format-2 frames file. Offsets are whole numbers because trimming keeps the centres
// a whole pixel distance apart (see Trim.h).
#include "core/FramesFile.h"

#include <sstream>

namespace assetgen {
namespace {

// This form and the nested one from rect are what parsePair and parseRect in the reader match, so
// both sides must change together.
std::string pair(int a, int b) {
  return "{" + std::to_string(a) + "," + std::to_string(b) + "}";
}

std::string rect(int x, int y, int w, int h) {
  return "{" + pair(x, y) + "," + pair(w, h) + "}";
}

std::string keyString(const std::string& key, const std::string& value) {
  return "<key>" + key + "</key><string>" + value + "</string>";
}

}  // namespace

// Entries keep the order of frames, and the reader returns them in that order too.
std::string framesFileText(const std::vector<PackedFrame>& frames,
                           const std::string& textureFileName, int textureWidth,
                           int textureHeight) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\"><dict>\n"
         " <key>frames</key><dict>\n";
  for (const PackedFrame& f : frames) {
    const PixelRect& t = f.trimmed;
    // Twice the centre distance is even by construction, so the halving is exact.
    const int offsetX = (2 * t.x + t.width - f.sourceWidth) / 2;
    // The source's y runs down but the offset's runs up, hence the swapped signs compared with
    // offsetX. A 100 px high source with a visible part at y = 10, 60 high, has centres at 50 and
    // 40, so the offset is (100 - 20 - 60) / 2 = 10, upwards.
    const int offsetY = (f.sourceHeight - 2 * t.y - t.height) / 2;
    // "frame" and "sourceColorRect" share one size, as pictures are stored neither turned nor
    // scaled; only the corner differs, in the texture for the first and in the source for the
    // second.
    out << "  <key>" << f.name << "</key><dict>\n"
        << "   " << keyString("frame", rect(f.textureX, f.textureY, t.width, t.height)) << "\n"
        << "   " << keyString("offset", pair(offsetX, offsetY)) << "\n"
        << "   <key>rotated</key><false/>\n"
        << "   " << keyString("sourceColorRect", rect(t.x, t.y, t.width, t.height)) << "\n"
        << "   " << keyString("sourceSize", pair(f.sourceWidth, f.sourceHeight)) << "\n"
        << "  </dict>\n";
  }
  out << " </dict>\n"
      << " <key>metadata</key><dict><key>format</key><integer>2</integer>"
      << keyString("size", pair(textureWidth, textureHeight))
      << keyString("textureFileName", textureFileName) << "</dict>\n"
      << "</dict></plist>\n";
  return out.str();
}

}  // namespace assetgen

// Writes small sprite sheets (a PNG and its frames file) into a test folder.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <string>
#include <vector>

namespace ovtest {

// The four text fields go into the XML exactly as given: no escaping and no check of the braces,
// so the caller supplies finished plist text such as "{{0,0},{16,16}}" for a 16 by 16 frame in the
// sheet's corner.
struct SheetFrame {
  std::string name;
  std::string frame;   // "{{x,y},{w,h}}"
  std::string offset;  // "{x,y}"
  bool rotated;
  std::string sourceSize;  // "{w,h}"
};

// A frames file in the layout the asset generator writes.
inline std::string framesFileText(const std::vector<SheetFrame>& frames,
                                  const std::string& textureName) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\"><dict>\n <key>frames</key><dict>\n";
  for (const SheetFrame& f : frames) {
    xml += "  <key>" + f.name + "</key><dict>\n   <key>frame</key><string>" + f.frame +
           "</string>\n   <key>offset</key><string>" + f.offset +
           "</string>\n   <key>rotated</key>" + (f.rotated ? "<true/>" : "<false/>") +
           "\n   <key>sourceColorRect</key><string>{{0,0},{1,1}}</string>\n"
           "   <key>sourceSize</key><string>" +
           f.sourceSize + "</string>\n  </dict>\n";
  }
  // The size entry is fixed at 64 by 64 and does not follow the dimensions handed to writePng.
  xml +=
      " </dict>\n <key>metadata</key><dict><key>format</key><integer>2</integer>"
      "<key>size</key><string>{64,64}</string><key>textureFileName</key><string>" +
      textureName + "</string></dict>\n</dict></plist>\n";
  return xml;
}

// Binary mode keeps line ends as they are. A file that cannot be opened leaves the stream failed,
// the write does not clear that, and the result is false.
inline bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// A PNG of one opaque colour.
inline bool writePng(const std::string& path, int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 255));
  // IMG_SavePNG returns 0 on success. The outcome is kept in a variable so the surface is freed
  // whether or not saving worked.
  const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace ovtest

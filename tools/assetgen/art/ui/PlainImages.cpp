// The loose pictures the game loads by file name: start-up logo, screen backgrounds, the four
// game backgrounds, the ropes of the six vehicles and the particle dot.
#include <cmath>
#include <string>
#include <vector>

#include "art/ui/Backdrops.h"
#include "art/ui/MapThemes.h"
#include "core/ImageWriter.h"
#include "core/StepRegistry.h"
#include "core/Style.h"

namespace assetgen {
namespace {

constexpr int kRopeWidth = 8;
// The longest reach: from a two-player position to the farthest bottom corner of the window.
constexpr int kRopeLength = 940;

// With chain set, rope() draws separate links; otherwise it draws slanting twist lines. The strand
// colour is the base for the outline, marks and highlight alike.
struct RopeLook {
  Color strand;
  bool chain;
};

// The position is the vehicle number in rope_0.png to rope_5.png, so reordering entries swaps the
// ropes between vehicles. The painters read this table when they run.
const RopeLook kRopes[] = {
    {palette::woodLight, false},
    {palette::iron, true},
    {palette::green, false},
    {palette::iron.lighter(0.2), true},
    {palette::purple.lighter(0.2), false},
    {palette::blue, true},
};

void rope(cairo_t* cr, const RopeLook& look) {
  const double w = kRopeWidth;
  // The darker strip spans x = 1 to 7 and the strand over it 2 to 6, which leaves a 1-unit edge on
  // both sides and a clear column beyond it.
  cairo_rectangle(cr, 1, 0, w - 2, kRopeLength);
  setSource(cr, look.strand.outline());
  cairo_fill(cr);
  cairo_rectangle(cr, 2, 0, w - 4, kRopeLength);
  setSource(cr, look.strand);
  cairo_fill(cr);
  // Links are 8 high at a pitch of 10, so the last one runs from 931 to 939 and fits the 940
  // length. Twist lines are 7 apart and drop 5; the last starts at 938 and is cut off by the image
  // edge.
  for (double y = 0; y < kRopeLength; y += look.chain ? 10 : 7) {
    if (look.chain) {
      roundedRectPath(cr, {2, y + 1, w - 4, 8}, 3);
      setSource(cr, look.strand.lighter(0.35));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    } else {
      cairo_move_to(cr, 2, y);
      cairo_line_to(cr, w - 2, y + 5);
      setSource(cr, look.strand.darker(0.3));
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    }
  }
  // Drawn last so the highlight runs unbroken over the links or twists, left of the middle.
  cairo_rectangle(cr, 2.5, 0, 1.2, kRopeLength);
  setSource(cr, look.strand.lighter(0.5).withAlpha(0.7));
  cairo_fill(cr);
}

// A radius of 16 about the centre makes the glow just reach the edges of the 32 x 32 image.
void particleDot(cairo_t* cr) {
  softGlow(cr, 16, 16, 16, palette::white);
}

std::vector<ImageSpec> plainImages() {
  std::vector<ImageSpec> images = {
      {"kestrun1.png", kLogoWidth, kLogoHeight, [](cairo_t* cr) { studioLogo(cr, false); }},
      {"kestrun.png", kLogoWidth, kLogoHeight, [](cairo_t* cr) { studioLogo(cr, true); }},
      {"comm_bg.png", 1136, 640, commonBackdrop},
      {"menu_bg.png", 1136, 640, menuBackdrop},
      {"level_map_bg.png", 1136, 640, levelMapBackdrop},
      {"star3.png", 32, 32, particleDot},
  };
  // The loop variable is captured by value because the painter runs after the loop has ended.
  for (int map = 0; map < kMapCount; ++map) {
    images.push_back({"map_bg_" + std::to_string(map) + ".png", 1136, 640,
                      [map](cairo_t* cr) { paintMapBackground(cr, map); }});
  }
  // The bound must not exceed the number of entries in kRopes, which is indexed without a check.
  for (int v = 0; v < 6; ++v) {
    images.push_back({"rope_" + std::to_string(v) + ".png", kRopeWidth, kRopeLength,
                      [v](cairo_t* cr) { rope(cr, kRopes[v]); }});
  }
  return images;
}

bool writePlainImages(const std::filesystem::path& out) {
  for (const ImageSpec& image : plainImages()) {
    // The first failed image ends the step with false; pictures written before it are not removed
    // here, and those after it are not attempted.
    if (!writeImage(out, image)) return false;
  }
  return true;
}

const bool registered = registerStep({"ui_plain_images", writePlainImages});

}  // namespace
}  // namespace assetgen

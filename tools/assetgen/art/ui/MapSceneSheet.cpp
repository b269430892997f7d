// map_scene: the carousel furniture around the 665 x 420 map cards (arrows, page dots, the
// mine-timber frame pieces in two states, the lamp light, lock, level tag) and the miner shown
// on each card; map_bgs: the four card pictures, small paintings of the game backgrounds.
#include <string>

#include "art/ui/Icons.h"
#include "art/ui/MapThemes.h"
#include "art/ui/Panels.h"
#include "core/SheetSpec.h"
#include "core/StepRegistry.h"

namespace assetgen {
namespace {

// Frame piece sizes follow from their anchors on the card: the top beam is 157 high (57 of
// them over the card), the rails 101 (18 over it), the left post 186 wide (53 over it), the
// right one 87 (22 over it).
constexpr int kTopW = 760, kTopH = 157;
constexpr int kBelowW = 740, kBelowH = 101;
constexpr int kLeftW = 186, kRightW = 87, kPostH = 340;
// 665 / 1.75 by 420 / 1.6: fills the card after the carousel's scaling.
constexpr int kCardW = 380, kCardH = 263;

Color frameWood(bool lit) {
  return lit ? palette::wood : palette::wood.desaturated(0.6);
}

void topBeam(cairo_t* cr, bool lit) {
  const Box beam{2, 70, kTopW - 4, 56};
  woodPanel(cr, beam, 14, lit ? 41 : 42);
  // Centred on the beam: x runs from 260 to 500 of 760. It reaches down to y 96 and the beam
  // starts at 70, so the crest has to be painted after the beam to lie on top of it.
  const Box crest{kTopW / 2.0 - 120, 4, 240, 92};
  roundedRectPath(cr, crest, 40);
  paintShape(cr, lit ? palette::gold : palette::stone, crest, 3);
  gem(cr, {crest.cx() - 24, crest.y + 18, 48, 44}, lit ? palette::red : palette::stone.darker());
  // The wood panel takes no lit colour, so the unlit beam is dulled by a translucent grey wash.
  // Coming last, the wash also dims the part of the crest that overlaps the beam (y 70 to 96),
  // while the gem ends at y 66 and stays clear of it.
  if (!lit) {
    roundedRectPath(cr, beam, 14);
    setSource(cr, Color{0.2, 0.2, 0.22, 0.45});
    cairo_fill(cr);
  }
}

void rails(cairo_t* cr, bool lit) {
  const Box sleeper{2, 10, kBelowW - 4, 26};
  woodPanel(cr, sleeper, 8, lit ? 43 : 44);
  // Nine ties at a pitch of 84 starting at x 20: the last covers 692 to 726, inside the 740 wide
  // frame. A change of count or pitch has to keep that sum within kBelowW.
  for (int i = 0; i < 9; ++i) {
    const Box tie{20.0 + i * 84, 30, 34, 66};
    roundedRectPath(cr, tie, 6);
    paintShape(cr, frameWood(lit).darker(0.15), tie, 2.5);
  }
  // The rails come after the ties so that they lie across them, at y 44 and 70.
  for (int i = 0; i < 2; ++i) {
    const Box rail{2, 44.0 + i * 26, kBelowW - 4, 10};
    roundedRectPath(cr, rail, 4);
    paintShape(cr, lit ? palette::iron.lighter(0.2) : palette::stone, rail, 2);
  }
}

// Both side posts come from here; lantern marks the left one and also sets the proportions. The
// left post (width 186) is 78.12 wide and starts at x 77.88, which leaves room for the lamp beside
// it; the right one (width 87) is 60.9 wide and starts at 20.1.
void post(cairo_t* cr, int width, bool lit, bool lantern) {
  const double postW = width * (lantern ? 0.42 : 0.7);
  const double x = width - postW - (lantern ? 30 : 6);
  const Box body{x, 2, postW, kPostH - 4.0};
  woodPanel(cr, body, 10, lit ? 45 : 46);
  if (!lantern) return;
  // The bracket leaves the post's left edge at y 60 and drops at x 40 to y 90, which is the middle
  // of the lamp's top edge. Moving the lamp box means moving these points too.
  cairo_move_to(cr, x, 60);
  cairo_line_to(cr, 40, 60);
  cairo_line_to(cr, 40, 90);
  setSource(cr, palette::ink);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  const Box lamp{18, 90, 44, 58};
  // The glow goes under the lamp body, so only its rim shows around the lamp.
  if (lit) softGlow(cr, lamp.cx(), lamp.cy(), 38, palette::gold.withAlpha(0.7));
  roundedRectPath(cr, lamp, 12);
  paintShape(cr, lit ? palette::gold.lighter(0.3) : palette::stone, lamp, 3);
}

// The shape is defined once, pointing right; the previous arrow is its mirror image. Translating
// by the frame width before flipping maps x to 96 - x, so the tip at 92 lands on 4 instead of
// leaving the frame.
void arrow(cairo_t* cr, bool next, ButtonFace face) {
  cairo_save(cr);
  if (!next) {
    cairo_translate(cr, 96, 0);
    cairo_scale(cr, -1, 1);
  }
  const double drop = face == ButtonFace::Pressed ? 2 : 0;
  // A pressed arrow sits 2 lower; its lowest point is then 118, still inside the 120 high frame.
  const double pts[] = {8,  20 + drop,  56, 20 + drop,  56, 4 + drop,  92, 60 + drop,
                        56, 116 + drop, 56, 100 + drop, 8,  100 + drop};
  polygonPath(cr, pts, 7);
  paintShape(cr, faceColor(palette::gold, face), {0, 0, 96, 120}, 3);
  cairo_restore(cr);
}

void dot(cairo_t* cr, bool current) {
  // Even the larger radius leaves 2 points free on each side of the 32 wide frame, which gives the
  // outline some room.
  circlePath(cr, 16, 16, current ? 14 : 11);
  paintShape(cr, current ? palette::gold : palette::woodDark.lighter(0.2), {0, 0, 32, 32});
  if (current) glint(cr, 11, 11, 5);
}

void levelTag(cairo_t* cr) {
  const double pts[] = {2, 2, 210, 2, 236, 40, 210, 78, 2, 78};
  polygonPath(cr, pts, 5);
  paintShape(cr, palette::woodDark, {0, 0, 240, 80}, 3);
  roundedRectPath(cr, {10, 10, 190, 60}, 10);
  setSource(cr, palette::ink.withAlpha(0.4));
  cairo_fill(cr);
  rivet(cr, 222, 40, 6);
}

void slash(cairo_t* cr) {
  const double pts[] = {20, 2, 30, 2, 12, 54, 2, 54};
  polygonPath(cr, pts, 4);
  paintShape(cr, palette::cream, {0, 0, 32, 56}, 2.5);
}

// The miner as he appears in the game (yellow helmet, red shirt, blue overalls), with a scarf
// in each map's colour.
const Color kScarves[kMapCount] = {palette::orange, palette::green, palette::ice, palette::gold};

// Paint order does the layering: the face box reaches down to y 128 over shirt and overalls, the
// scarf at 114 to 126 then covers its lower edge, and the pickaxe lies over everything. The map
// number indexes kScarves unchecked, so it must be 0 to kMapCount - 1.
void mapHero(cairo_t* cr, int map) {
  contactShadow(cr, {20, 150, 120, 20});
  const Box shirt{36, 102, 88, 62};
  roundedRectPath(cr, shirt, 26);
  paintShape(cr, palette::red, shirt, 3);
  const Box overalls{48, 128, 64, 36};
  roundedRectPath(cr, overalls, 14);
  paintShape(cr, palette::blue, overalls, 2.5);
  rivet(cr, 58, 136, 3.5);
  rivet(cr, 102, 136, 3.5);
  minerFace(cr, {16, 0, 128, 128}, palette::gold);
  const Box scarf{48, 114, 64, 12};
  roundedRectPath(cr, scarf, 7);
  paintShape(cr, kScarves[map], scarf, 2.5);
  pickaxeIcon(cr, {96, 70, 60, 60});
}

// Draws the full background through a scale of about 0.33 across and 0.41 down. The two factors
// differ, so shapes come out about 1.23 times taller in proportion than in the game background.
// The division is done in double because the background sizes are doubles.
void cardPicture(cairo_t* cr, int map) {
  cairo_save(cr);
  cairo_scale(cr, kCardW / kBackgroundWidth, kCardH / kBackgroundHeight);
  paintMapBackground(cr, map);
  cairo_restore(cr);
}

SheetSpec mapSceneSheet() {
  std::vector<FrameSpec> frames = {
      {"map_btn_front_nor.png", 96, 120, [](cairo_t* cr) { arrow(cr, false, ButtonFace::Normal); }},
      {"map_btn_front_down.png", 96, 120,
       [](cairo_t* cr) { arrow(cr, false, ButtonFace::Pressed); }},
      {"map_btn_next_nor.png", 96, 120, [](cairo_t* cr) { arrow(cr, true, ButtonFace::Normal); }},
      {"map_btn_next_down.png", 96, 120, [](cairo_t* cr) { arrow(cr, true, ButtonFace::Pressed); }},
      {"point_nor.png", 32, 32, [](cairo_t* cr) { dot(cr, false); }},
      {"point_down.png", 32, 32, [](cairo_t* cr) { dot(cr, true); }},
      {"frame_light.png", 420, 260,
       [](cairo_t* cr) {
         const double cone[] = {170, 0, 250, 0, 420, 260, 0, 260};
         polygonPath(cr, cone, 4);
         // The light fades from alpha 0.55 at the top to 0 at the bottom, so the cone has no
         // visible lower edge.
         cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 260);
         cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.93, 0.6, 0.55);
         cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.93, 0.6, 0);
         cairo_set_source(cr, g);
         cairo_fill(cr);
         // The context holds its own reference to the pattern; this releases the one from the
         // create call.
         cairo_pattern_destroy(g);
       }},
      {"map_lock.png", 110, 130,
       [](cairo_t* cr) {
         padlockIcon(cr, {2, 2, 106, 126});
       }},
      {"level_tag_bg.png", 240, 80, levelTag},
      {"slash.png", 32, 56, slash},
  };
  const struct {
    const char* state;
    bool lit;
  } states[] = {{"nor", false}, {"dow", true}};
  // Adds four pieces for each state, unlit as "nor" and lit as "dow". The lambdas copy lit,
  // because they are called after the loop's locals are gone.
  for (const auto& s : states) {
    const bool lit = s.lit;
    const std::string st = s.state;
    frames.push_back(
        {"frame_top_" + st + ".png", kTopW, kTopH, [lit](cairo_t* cr) { topBeam(cr, lit); }});
    frames.push_back(
        {"frame_below_" + st + ".png", kBelowW, kBelowH, [lit](cairo_t* cr) { rails(cr, lit); }});
    frames.push_back({"frame_left_" + st + ".png", kLeftW, kPostH,
                      [lit](cairo_t* cr) { post(cr, kLeftW, lit, true); }});
    frames.push_back({"frame_right_" + st + ".png", kRightW, kPostH,
                      [lit](cairo_t* cr) { post(cr, kRightW, lit, false); }});
  }
  for (int map = 0; map < kMapCount; ++map) {
    frames.push_back({"map_hero_" + std::to_string(map) + ".png", 160, 172,
                      [map](cairo_t* cr) { mapHero(cr, map); }});
  }
  return {"map_scene", std::move(frames)};
}

SheetSpec mapBgsSheet() {
  std::vector<FrameSpec> frames;
  for (int map = 0; map < kMapCount; ++map) {
    frames.push_back({"map_bg_" + std::to_string(map) + ".png", kCardW, kCardH,
                      [map](cairo_t* cr) { cardPicture(cr, map); }});
  }
  return {"map_bgs", std::move(frames)};
}

// Nothing reads this constant; it exists so that its initialiser registers the step. The sheet
// itself is built only when the step's function is called.
const bool registeredScene = registerStep({"ui_map_scene", [](const std::filesystem::path& out) {
                                             return writeSheet(out, mapSceneSheet());
                                           }});
const bool registeredCards = registerStep({"ui_map_bgs", [](const std::filesystem::path& out) {
                                             return writeSheet(out, mapBgsSheet());
                                           }});

}  // namespace
}  // namespace assetgen

// game_scene_pk: frames of the contest mode only: the divider between the two players, the PK
// banner, and the contest's end-of-level decorations.
#include "art/ui/Icons.h"
#include "art/ui/Labels.h"
#include "art/ui/Panels.h"
#include "core/SheetSpec.h"
#include "core/StepRegistry.h"

namespace assetgen {
namespace {

// A timber post with iron bands; drawn 0.805 high it ends just above the players.
void divider(cairo_t* cr) {
  woodPanel(cr, {0, 0, 26, 640}, 8, 121);
  for (double y = 40; y < 640; y += 120) {
    cairo_rectangle(cr, 1.5, y, 23, 10);
    paintShape(cr, palette::iron, {0, y, 26, 10}, 2);
  }
}

void pkBanner(cairo_t* cr) {
  ribbon(cr, {0, 20, 620, 160}, palette::red);
}

void pkWord(cairo_t* cr) {
  softGlow(cr, 150, 90, 88, palette::gold.withAlpha(0.6));
  drawText(cr, "VS", latinFont(), titleLook(130), 150, 90, 290);
}

void gemPile(cairo_t* cr) {
  coinHeap(cr, {10, 60, 200, 60}, 10);
  const Color gems[] = {palette::red, palette::teal, palette::purple, palette::blue};
  for (int i = 0; i < 4; ++i) gem(cr, {24.0 + i * 44, 20.0 + (i % 2) * 14, 40, 36}, gems[i]);
}

void winnerMark(cairo_t* cr) {
  softGlow(cr, 100, 56, 54, palette::gold.withAlpha(0.6));
  crownIcon(cr, {30, 4, 140, 100});
  starIcon(cr, {2, 60, 40, 40}, palette::gold);
  starIcon(cr, {158, 60, 40, 40}, palette::gold);
}

SheetSpec gameScenePkSheet() {
  std::vector<FrameSpec> frames = {
      {"layer_span.png", 26, 640, divider},
      {"pk_bg.png", 620, 200, pkBanner},
      {"pk_word.png", 300, 180, pkWord},
      {"game_pk_bijou.png", 220, 124, gemPile},
      {"game_pk_star.png", 64, 64,
       [](cairo_t* cr) {
         starIcon(cr, {2, 2, 60, 60}, palette::gold);
       }},
      {"game_pk_winner.png", 200, 110, winnerMark},
  };
  addLocalised(frames, "game_pk_over.png", 360, 80, {"对战结束", "MATCH OVER"}, titleLook(54));
  return {"game_scene_pk", std::move(frames)};
}

const bool registered = registerStep({"ui_game_scene_pk", [](const std::filesystem::path& out) {
                                        return writeSheet(out, gameScenePkSheet());
                                      }});

}  // namespace
}  // namespace assetgen

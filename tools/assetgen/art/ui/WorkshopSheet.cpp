// workshop: the level workshop's furniture. Tool buttons (and the small ones for a sign or an
// arrow) take a caption from the game; the
// palette cells hold an item picture; the marks sit over a chosen item or one that breaks a rule;
// the judge's bar fills from the left. The entry button of the map selection carries a pickaxe.
#include "art/ui/Icons.h"
#include "core/SheetSpec.h"
#include "core/StepRegistry.h"
#include "core/Style.h"

namespace assetgen {
namespace {

constexpr int kToolW = 150, kToolH = 50;
constexpr int kKeyW = 56;
constexpr int kCell = 62;
constexpr int kMark = 72;
constexpr int kBarW = 240, kBarH = 18;
constexpr int kEntryW = 200, kEntryH = 84;
constexpr int kBoardW = 420, kBoardH = 420;

// The width is a parameter so the small key buttons can share this design; height, margin and
// corner radius stay the same, which lets both kinds line up in one row.
void toolButton(cairo_t* cr, ButtonFace face, Color base, int width = kToolW) {
  glossyButton(cr, {2, 2, width - 4.0, kToolH - 4.0}, 18, base, face);
}

void paletteCell(cairo_t* cr, bool chosen) {
  // The margin of 3 makes room for the chosen cell's 4-unit border, which reaches 2 beyond the box
  // and leaves 1 unit to the image edge.
  const Box box{3, 3, kCell - 6.0, kCell - 6.0};
  roundedRectPath(cr, box, 10);
  setSource(cr, palette::woodDark.withAlpha(0.78));
  cairo_fill(cr);
  // cairo_fill has cleared the path, so the border needs it built again.
  roundedRectPath(cr, box, 10);
  setSource(cr, chosen ? palette::gold : palette::woodLight.withAlpha(0.8));
  cairo_set_line_width(cr, chosen ? 4 : 2);
  cairo_stroke(cr);
}

// A ring of dashes round a chosen item.
void chosenRing(cairo_t* cr) {
  // Radius 32 plus half of the 4-unit line gives 34, which stays inside the 36 available from the
  // centre.
  circlePath(cr, kMark / 2.0, kMark / 2.0, kMark / 2.0 - 4);
  const double dashes[] = {9, 6};
  // 9 units drawn and 6 skipped, so a ring about 201 units round takes some 13 repeats. A new size
  // for kMark changes that count.
  cairo_set_dash(cr, dashes, 2, 0);
  setSource(cr, palette::gold);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Dashes are part of the context's state; without this reset, later strokes on the same context
  // would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// A red ring with a badge at its upper right: this item breaks a rule.
void ruleMark(cairo_t* cr) {
  circlePath(cr, kMark / 2.0, kMark / 2.0, kMark / 2.0 - 6);
  setSource(cr, palette::red.withAlpha(0.9));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The badge centre (59, 13) is about 32.5 from the ring's centre, right on the ring's outer
  // edge. With a radius of 11 it covers x = 48 to 70 and y = 2 to 24, inside the 72 frame.
  const double cx = kMark - 13.0, cy = 13.0;
  circlePath(cr, cx, cy, 11);
  paintShape(cr, palette::red, {cx - 11, cy - 11, 22, 22}, 2);
  // An exclamation mark in two parts: the bar ends at cy + 2 and the dot starts at cy + 3, leaving
  // a 1-unit gap. The dot reuses the white set for the bar.
  roundedRectPath(cr, {cx - 2, cy - 7, 4, 9}, 2);
  setSource(cr, palette::white);
  cairo_fill(cr);
  circlePath(cr, cx, cy + 5, 2);
  cairo_fill(cr);
}

void barBack(cairo_t* cr) {
  // The radius of 8 is half the inner height of 16, which rounds the ends fully.
  roundedRectPath(cr, {1, 1, kBarW - 2.0, kBarH - 2.0}, kBarH / 2.0 - 1);
  setSource(cr, palette::woodDark.darker(0.3));
  cairo_fill(cr);
}

// Same frame size as the back, so the two line up when placed together. The inset of 3 against the
// back's 1 leaves a dark border of 2 all round, and the radius of 6 is again half the height, here
// 12.
void barFill(cairo_t* cr) {
  const Box box{3, 3, kBarW - 6.0, kBarH - 6.0};
  roundedRectPath(cr, box, kBarH / 2.0 - 3);
  paintShape(cr, palette::gold, box, 0);
  glossHighlight(cr, box, kBarH / 2.0 - 3);
}

void entryButton(cairo_t* cr, ButtonFace face) {
  const Box f = glossyButton(cr, {18, 10, 164, 64}, 28, palette::teal, face);
  // Placed from the returned face, so the pickaxe stays with the button in both states. It takes
  // 44 units at the left and leaves the rest of the face clear.
  pickaxeIcon(cr, {f.x + 4, f.y + 8, 44, 44});
}

// Each button state is a frame of its own. Tool and key buttons have a disabled frame as well;
// play and entry buttons have the normal and pressed ones.
SheetSpec workshopSheet() {
  return {"workshop",
          {
              {"ws_tool_nor.png", kToolW, kToolH,
               [](cairo_t* cr) { toolButton(cr, ButtonFace::Normal, palette::green); }},
              {"ws_tool_dow.png", kToolW, kToolH,
               [](cairo_t* cr) { toolButton(cr, ButtonFace::Pressed, palette::green); }},
              {"ws_tool_off.png", kToolW, kToolH,
               [](cairo_t* cr) { toolButton(cr, ButtonFace::Disabled, palette::green); }},
              {"ws_play_nor.png", kToolW, kToolH,
               [](cairo_t* cr) { toolButton(cr, ButtonFace::Normal, palette::orange); }},
              {"ws_play_dow.png", kToolW, kToolH,
               [](cairo_t* cr) { toolButton(cr, ButtonFace::Pressed, palette::orange); }},
              {"ws_key_nor.png", kKeyW, kToolH,
               [](cairo_t* cr) { toolButton(cr, ButtonFace::Normal, palette::green, kKeyW); }},
              {"ws_key_dow.png", kKeyW, kToolH,
               [](cairo_t* cr) { toolButton(cr, ButtonFace::Pressed, palette::green, kKeyW); }},
              {"ws_key_off.png", kKeyW, kToolH,
               [](cairo_t* cr) { toolButton(cr, ButtonFace::Disabled, palette::green, kKeyW); }},
              {"ws_cell.png", kCell, kCell, [](cairo_t* cr) { paletteCell(cr, false); }},
              {"ws_cell_on.png", kCell, kCell, [](cairo_t* cr) { paletteCell(cr, true); }},
              {"ws_chosen.png", kMark, kMark, chosenRing},
              {"ws_rule.png", kMark, kMark, ruleMark},
              {"ws_bar_bg.png", kBarW, kBarH, barBack},
              {"ws_bar_fill.png", kBarW, kBarH, barFill},
              {"ws_entry_nor.png", kEntryW, kEntryH,
               [](cairo_t* cr) { entryButton(cr, ButtonFace::Normal); }},
              {"ws_entry_dow.png", kEntryW, kEntryH,
               [](cairo_t* cr) { entryButton(cr, ButtonFace::Pressed); }},
              {"ws_board.png", kBoardW, kBoardH,
               [](cairo_t* cr) {
                 // Bare wood, without the parchment that boardPanel adds; the 4-unit margin keeps
                 // the panel off the frame's edge.
                 woodPanel(cr, {4, 4, kBoardW - 8.0, kBoardH - 8.0}, 24, 36);
               }},
          }};
}

// Registers the step as a side effect of initialising the variable; nothing is drawn until the
// step is run with an output folder.
const bool registered = registerStep({"ui_workshop", [](const std::filesystem::path& out) {
                                        return writeSheet(out, workshopSheet());
                                      }});

}  // namespace
}  // namespace assetgen

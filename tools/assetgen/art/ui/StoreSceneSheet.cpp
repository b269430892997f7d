// store_scene: the store's frame, gold box, tabs and tiles, the catalogue pictures of props and
// gold packs, the item panel's boxes, buttons and titles, and the "bought" celebration.
#include <string>

#include "art/ui/Icons.h"
#include "art/ui/Labels.h"
#include "art/ui/Panels.h"
#include "core/SheetSpec.h"
#include "core/StepRegistry.h"

namespace assetgen {
namespace {

// Tiles are drawn at 0.845 in 286 x 212 cells, short enough for the bottom row to stay inside
// the frame's well; catalogue pictures sit in the picture box above the name.
constexpr int kTileW = 320;
constexpr int kTileH = 220;
// Larger than the 150 x 116 catalogue pictures, so a centred picture keeps 13 units clear at the
// sides and 4 above and below.
constexpr int kPictureBoxW = 176;
constexpr int kPictureBoxH = 124;
// Scaled 1.14 x 0.86 about 0.475 of the window height, the frame reaches down past the grid's
// bottom row and up to the gold box.
constexpr int kFrameW = 800;
constexpr int kFrameH = 650;
// The width of wood left visible round the well: an 800 x 650 frame gets a well of 768 x 618.
constexpr double kFrameRim = 16;
constexpr int kCatalogueW = 150;
constexpr int kCatalogueH = 116;

// The well borrows darkPlaque for its gold rim but passes its own brown, since the default fill is
// see-through ink and would let the wood grain show. The wood must come first, as it covers the
// whole frame.
void storeFrame(cairo_t* cr) {
  const Box outer{0, 0, kFrameW, kFrameH};
  woodPanel(cr, outer, 30, 81);
  const Box well = outer.inset(kFrameRim);
  darkPlaque(cr, well, 16, palette::woodDark.darker(0.35));
}

// The ochre line is set in from the box glossyButton returns, so it stays on the face in both
// states.
void tile(cairo_t* cr, ButtonFace face) {
  const Box f = glossyButton(cr, {0, 0, kTileW, kTileH}, 26, palette::parchment, face);
  roundedRectPath(cr, f.inset(8), 20);
  setSource(cr, palette::ochre.withAlpha(0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Shared by the 176 x 124 tile box and the 230 x 200 item panel box. The 2-unit inset keeps the
// 3-unit outline, which reaches 1.5 beyond its path, inside the image.
void pictureBox(cairo_t* cr, double w, double h) {
  const Box box{0, 0, w, h};
  roundedRectPath(cr, box.inset(2), 18);
  // The light centre fades out at 0.6 of the width. For the 230 x 200 box that is 138, short of
  // the corners at about 152; Cairo pads a gradient with its last colour, so they stay plain tan.
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 10, w / 2, h / 2, w * 0.6);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.85);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.68, 0.42);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this releases ours; leaving it out
  // would leak one pattern per box.
  cairo_pattern_destroy(g);
  setSource(cr, palette::wood.outline());
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A radius of 26 is half the 52 height, which makes the ends full half circles. The margins of 2
// and 4 leave room for the gold rim.
void moneyBox(cairo_t* cr) {
  darkPlaque(cr, {2, 4, 256, 52}, 26);
}

// The state changes the colour and nothing else: both tabs are drawn with the Normal face, so the
// chosen one turns orange without looking pushed in.
void tab(cairo_t* cr, ButtonFace face) {
  const Color base = face == ButtonFace::Pressed ? palette::orange : palette::wood;
  glossyButton(cr, {0, 0, 236, 74}, 30, base, ButtonFace::Normal);
}

void equippedTag(cairo_t* cr) {
  ribbon(cr, {0, 0, 130, 52}, palette::green);
}

// The glow's radius of 58 is half the picture height, so it touches the top and bottom edges. The
// 96-unit icon is centred over it, leaving 27 at the sides and 10 above and below.
void propPicture(cairo_t* cr, void (*icon)(cairo_t*, Box), Color glow) {
  softGlow(cr, kCatalogueW / 2.0, kCatalogueH / 2.0, 58, glow.withAlpha(0.55));
  icon(cr, {kCatalogueW / 2.0 - 48, kCatalogueH / 2.0 - 48, 96, 96});
}

// Adapts gem, which also needs a colour, to the two-argument painter that propPicture accepts.
void jewelPicture(cairo_t* cr, Box b) {
  gem(cr, b.inset(8), palette::teal);
}

// Bigger packs are bigger heaps; from the fourth on a money bag stands in front of the heap.
void goldPack(cairo_t* cr, int pack) {
  // Indexed by pack, so pack must be 0 to 5. The steps between entries grow by one each time, 3,
  // 4, 5, 6 and 7, so the heaps gain more with every pack. A new pack needs an entry here and a
  // higher bound in storeSceneSheet.
  static const int heaps[] = {3, 6, 10, 15, 21, 28};
  const Box area{6, 6, kCatalogueW - 12.0, kCatalogueH - 10.0};
  coinHeap(cr, {area.x, area.bottom() - 60, area.w, 60}, heaps[pack]);
  // The largest pack alone gets a gem, in the upper right corner, clear of the bag on the left.
  if (pack == 5) gem(cr, {area.right() - 38, area.y + 4, 34, 30}, palette::red);
  // Packs count from 0, so index 3 is the fourth and the first to go on to the bag.
  if (pack < 3) return;
  // The bag shares the heap's base line at y = 112 but starts at 38, while the heap's box starts
  // at 52, so the bag rises 14 above it. The neck is painted after the body to cover its top.
  const Box bag{area.x, area.bottom() - 74, 66, 74};
  ellipsePath(cr, {bag.x, bag.y + 16, bag.w, bag.h - 16});
  paintShape(cr, palette::woodLight, bag, 3);
  roundedRectPath(cr, {bag.cx() - 14, bag.y + 2, 28, 20}, 8);
  paintShape(cr, palette::woodLight.darker(0.1), bag, 2.5);
  drawText(cr, "$", latinFont(), titleLook(30), bag.cx(), bag.y + 46, 36);
}

void panelButton(cairo_t* cr, ButtonFace face) {
  glossyButton(cr, {0, 0, 200, 78}, 28, palette::green, face);
}

// Everything scales with size, so both stars share one design: the 64 frame holds a star box of
// 51.2 and the 84 frame one of 67.2. The glow goes first, behind the star.
void purchaseStar(cairo_t* cr, double size) {
  softGlow(cr, size / 2, size / 2, size / 2, palette::gold.withAlpha(0.6));
  starIcon(cr, {size * 0.1, size * 0.1, size * 0.8, size * 0.8}, palette::gold);
}

SheetSpec storeSceneSheet() {
  std::vector<FrameSpec> frames = {
      {"store_frame_bg.png", kFrameW, kFrameH, storeFrame},
      {"money_bg.png", 260, 60, moneyBox},
      {"icon_money.png", 64, 64,
       [](cairo_t* cr) {
         // Order matters: the second coin overlaps this one and has to be painted over it.
         coin(cr, 40, 26, 22);
         coin(cr, 26, 38, 24);
       }},
      {"btn_tab_nor.png", 236, 74, [](cairo_t* cr) { tab(cr, ButtonFace::Normal); }},
      {"btn_tab_dow.png", 236, 74, [](cairo_t* cr) { tab(cr, ButtonFace::Pressed); }},
      {"btn_store_item_nor.png", kTileW, kTileH, [](cairo_t* cr) { tile(cr, ButtonFace::Normal); }},
      {"btn_store_item_dow.png", kTileW, kTileH,
       [](cairo_t* cr) { tile(cr, ButtonFace::Pressed); }},
      {"exchange_item_bg.png", kPictureBoxW, kPictureBoxH,
       [](cairo_t* cr) { pictureBox(cr, kPictureBoxW, kPictureBoxH); }},
      {"store_item_lock.png", 60, 72,
       [](cairo_t* cr) {
         padlockIcon(cr, {2, 2, 56, 68});
       }},
      {"item_tag_bg.png", 130, 52, equippedTag},
      {"prop_power.png", kCatalogueW, kCatalogueH,
       [](cairo_t* cr) { propPicture(cr, strengthIcon, palette::orange); }},
      {"prop_time.png", kCatalogueW, kCatalogueH,
       [](cairo_t* cr) { propPicture(cr, clockIcon, palette::sky); }},
      {"prop_luck.png", kCatalogueW, kCatalogueH,
       [](cairo_t* cr) { propPicture(cr, cloverIcon, palette::green); }},
      {"prop_dimon.png", kCatalogueW, kCatalogueH,
       [](cairo_t* cr) { propPicture(cr, jewelPicture, palette::teal); }},
      {"prop_bomb.png", kCatalogueW, kCatalogueH,
       [](cairo_t* cr) { propPicture(cr, bombIcon, palette::red); }},
      {"item_bg.png", 230, 200, [](cairo_t* cr) { pictureBox(cr, 230, 200); }},
      {"btn_panel_nor.png", 200, 78, [](cairo_t* cr) { panelButton(cr, ButtonFace::Normal); }},
      {"btn_panel_dow.png", 200, 78, [](cairo_t* cr) { panelButton(cr, ButtonFace::Pressed); }},
      {"purchase_flash_bg.png", 560, 560,
       [](cairo_t* cr) { rays(cr, 280, 280, 278, 16, palette::gold.withAlpha(0.8)); }},
      {"purchase_str_bg.png", 480, 84,
       [](cairo_t* cr) {
         ribbon(cr, {0, 0, 480, 84}, palette::red);
       }},
      {"purchase_star_0.png", 64, 64, [](cairo_t* cr) { purchaseStar(cr, 64); }},
      {"purchase_star_1.png", 84, 84, [](cairo_t* cr) { purchaseStar(cr, 84); }},
  };
  // The number in the file name is also the index into the heap table in goldPack, so the two must
  // keep the same order.
  for (int pack = 0; pack < 6; ++pack) {
    frames.push_back({"exchange_item_" + std::to_string(pack) + ".png", kCatalogueW, kCatalogueH,
                      [pack](cairo_t* cr) { goldPack(cr, pack); }});
  }
  // The Chinese text comes first and the English second in each of these calls; swapping a pair
  // would put the texts under the wrong language's name.
  addLocalised(frames, "str_equipped.png", 96, 36, {"已装备", "IN USE"}, captionLook(26));
  addLocalised(frames, "sign_dollar.png", 32, 44, {"¥", "$"}, titleLook(36));
  // Each title ends short of the text beside it.
  addLocalised(frames, "str_name.png", 110, 42, {"名称", "NAME"}, titleLook(30));
  addLocalised(frames, "str_price.png", 120, 42, {"价格", "PRICE"}, titleLook(30));
  addLocalised(frames, "str_info.png", 80, 42, {"介绍", "INFO"}, titleLook(30));
  addLocalised(frames, "str_purchase_success.png", 380, 56, {"购买成功", "PURCHASED!"},
               titleLook(44));
  return {"store_scene", std::move(frames)};
}

// Runs at static initialisation and stores just the step; the frames are made anew when the step
// is carried out, and writeSheet's result is passed back as the step's own.
const bool registered = registerStep({"ui_store_scene", [](const std::filesystem::path& out) {
                                        return writeSheet(out, storeSceneSheet());
                                      }});

}  // namespace
}  // namespace assetgen

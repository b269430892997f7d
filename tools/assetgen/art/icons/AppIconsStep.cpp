// The program's icon for the desktop in every size the icon theme asks for: a wooden tile with
// a claw on its rope over a gold coin and a gem, drawn once on a 256-point grid and scaled, so
// every size shows the same picture. They go to <out>/icons/hicolor/<n>x<n>/apps/.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/ImageWriter.h"
#include "core/StepRegistry.h"
#include "core/Style.h"

namespace assetgen {
namespace {

constexpr const char* kIconName = "org.orevault.Orevault.png";
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr double kGrid = 256.0;
constexpr std::uint32_t kWoodSeed = 7;

void claw(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 128, 24);
  cairo_line_to(cr, 128, 92);
  setSource(cr, palette::woodDark);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  cairo_move_to(cr, 128, 24);
  cairo_line_to(cr, 128, 92);
  setSource(cr, palette::woodLight);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 128, 92);
    cairo_curve_to(cr, 128 + side * 30, 96, 128 + side * 40, 118, 128 + side * 24, 136);
    setSource(cr, palette::iron.outline());
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    cairo_move_to(cr, 128, 92);
    cairo_curve_to(cr, 128 + side * 30, 96, 128 + side * 40, 118, 128 + side * 24, 136);
    setSource(cr, palette::iron.lighter(0.3));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
  }
  cairo_arc(cr, 128, 92, 11, 0, 2 * 3.14159265358979);
  setSource(cr, palette::iron);
  cairo_fill(cr);
}

void appIcon(cairo_t* cr, int size) {
  cairo_scale(cr, size / kGrid, size / kGrid);
  woodPanel(cr, {10, 10, 236, 236}, 44, kWoodSeed);
  gem(cr, {150, 118, 66, 54}, palette::teal);
  coin(cr, 112, 176, 50);
  claw(cr);
}

bool run(const std::filesystem::path& outDir) {
  for (const int size : kSizes) {
    const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = outDir / "icons" / "hicolor" / sizeName / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
      std::fprintf(stderr, "assetgen: cannot make %s: %s\n", folder.c_str(),
                   error.message().c_str());
      return false;
    }
    if (!writeImage(folder, {kIconName, size, size, [size](cairo_t* cr) { appIcon(cr, size); }})) {
      return false;
    }
  }
  return true;
}

const bool registered = registerStep({"40-app-icons", &run});

}  // namespace
}  // namespace assetgen

// Generation step writing every gameplay sheet into the resource folder.
#include "art/game/GameSheets.h"
#include "core/StepRegistry.h"

namespace assetgen::game {
namespace {

// Both counts must match the index ranges that mapGoodsSheet and carSheet accept, as the loops
// pass every value from 0.
constexpr int kMapCount = 4;
constexpr int kVehicleCount = 6;

// Stops at the first sheet that fails to write; sheets before it stay on disk.
bool run(const std::filesystem::path& outDir) {
  std::vector<SheetSpec> sheets{commGoodsSheet(), heroSheet()};
  for (int map = 0; map < kMapCount; ++map) sheets.push_back(mapGoodsSheet(map));
  for (int vehicle = 0; vehicle < kVehicleCount; ++vehicle) sheets.push_back(carSheet(vehicle));
  for (const SheetSpec& sheet : sheets) {
    if (!writeSheet(outDir, sheet)) return false;
  }
  return true;
}

const bool registered = registerStep({"50-game-sheets", &run});

}  // namespace
}  // namespace assetgen::game

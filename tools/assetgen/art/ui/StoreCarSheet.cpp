// store_car: each vehicle's store tile picture and its larger "bought" picture.
#include <string>

#include "art/ui/VehiclePortraits.h"
#include "core/SheetSpec.h"
#include "core/StepRegistry.h"

namespace assetgen {
namespace {

// Both sizes keep the portrait's 200 x 140 proportions, at scales 0.8 and 1.7, so the drawing
// fills its frame with no bands. Keep that ratio, and the box equal to the frame size, when
// changing either one.
SheetSpec storeCarSheet() {
  std::vector<FrameSpec> frames;
  for (int v = 0; v < kVehicleCount; ++v) {
    // The vehicle number is copied into the painter, which runs after the loop is over.
    frames.push_back({"item_car_" + std::to_string(v) + ".png", 160, 112, [v](cairo_t* cr) {
                        vehiclePortrait(cr, {0, 0, 160, 112}, v);
                      }});
  }
  for (int v = 0; v < kVehicleCount; ++v) {
    frames.push_back({"buy_success_" + std::to_string(v) + ".png", 340, 238, [v](cairo_t* cr) {
                        vehiclePortrait(cr, {0, 0, 340, 238}, v);
                      }});
  }
  return {"store_car", std::move(frames)};
}

const bool registered = registerStep({"ui_store_car", [](const std::filesystem::path& out) {
                                        return writeSheet(out, storeCarSheet());
                                      }});

}  // namespace
}  // namespace assetgen

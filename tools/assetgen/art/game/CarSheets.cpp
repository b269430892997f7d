// Vehicle sheet lookup by vehicle index.
#include "art/game/GameSheets.h"
#include "art/game/VehicleSheets.h"

namespace assetgen::game {

// Picks the sheet builder for a vehicle index; 5 and any index outside 0 to 4, negatives included,
// gets the car_5 sheet.
SheetSpec carSheet(int vehicle) {
  switch (vehicle) {
    case 0:
      return car0Sheet();
    case 1:
      return car1Sheet();
    case 2:
      return car2Sheet();
    case 3:
      return car3Sheet();
    case 4:
      return car4Sheet();
    default:
      return car5Sheet();
  }
}

}  // namespace assetgen::game

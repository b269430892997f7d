// The six vehicles, one per piece of equipment the store sells; vehicle v draws from the sheet
// "car_<v>.plist", whose frame names begin with "car<v>_".
#pragma once

enum CarType {
  CAR_TYPE_0 = 0,
  CAR_TYPE_1 = 1,
  CAR_TYPE_2 = 2,
  CAR_TYPE_3 = 3,
  CAR_TYPE_4 = 4,
  CAR_TYPE_5 = 5,
};

inline constexpr int kCarTypeCount = 6;

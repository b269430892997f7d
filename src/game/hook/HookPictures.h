// The rope picture and the claw frames of each vehicle's hook (index = vehicle 0 to 5). A rope
// picture's height is the longest the rope can run out.
#pragma once

#include <array>
#include <string>

inline constexpr int kHookPictureCount = 6;

inline constexpr std::array<const char*, kHookPictureCount> kRopePictures = {
    "rope_0.png", "rope_1.png", "rope_2.png", "rope_3.png", "rope_4.png", "rope_5.png",
};

inline constexpr std::array<const char*, kHookPictureCount> kClawStems = {
    "car0_hook", "car1_hook", "car2_hook", "car3_hook", "car4_hook", "car5_hook",
};

// The rope picture of a hook index; vehicle 0's for an index out of range.
inline const char* ropePicture(int index) {
  const bool known = index >= 0 && index < kHookPictureCount;
  return kRopePictures[static_cast<std::size_t>(known ? index : 0)];
}

// The open ("_normal.png") or closed ("_hold.png") claw frame of a hook index; vehicle 0's for an
// index out of range.
inline std::string clawFrameName(int index, bool closed) {
  const bool known = index >= 0 && index < kHookPictureCount;
  return std::string(kClawStems[static_cast<std::size_t>(known ? index : 0)]) +
         (closed ? "_hold.png" : "_normal.png");
}

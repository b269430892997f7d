// What each vehicle is made of: its body frame and, in building order, every small part with
// its frame, parent, z order, anchor, place and endless motion. Places are fractions of the
// parent's picture size from its lower left corner.
#pragma once

#include <array>
#include <span>

#include "game/car/CarMotion.h"
#include "game/car/CarType.h"

// A frame animation named by its stem: frames "<name>_0.png" ... "<name>_<frames-1>.png".
struct CarAnimation {
  const char* name = nullptr;  // null: the part has none
  int frames = 0;
  float secondsPerFrame = 0.0f;
};

// Parents other than an earlier part of the same vehicle.
inline constexpr int kOnBody = -1;
inline constexpr int kOnBack = -2;

struct CarPart {
  const char* frame;
  int parent;  // kOnBody, kOnBack, or the index of an earlier part of the same vehicle
  int z;
  float anchorX, anchorY;
  float x, y;
  float scaleX;
  CarAnimation animation;
  std::span<const CarMotion> motions;  // repeated forever; empty: the part keeps still
};

struct CarModel {
  const char* bodyFrame;
  bool bodyOnBack;             // the back sprite shows the body too, to hang parts behind it
  CarAnimation bodyAnimation;  // played by the body itself, forever
  std::span<const CarPart> parts;
};

namespace car_models_detail {

using namespace car_motion;

// One row per part, in building order: frame, parent, z, anchor, place, horizontal scale,
// animation, motion.
// clang-format off

inline constexpr CarMotion kSwing[] = {animate(), animateBack()};

// Vehicle 0: a chain hanging from the front and a lamp on the back.
inline constexpr CarPart kParts0[] = {
    {"car0_chain_0.png", kOnBody, -1, 0.5f, 1.0f, 0.08f, 0.65f, 1.0f, {"car0_chain", 4, 0.25f},
     kSwing},
    {"car0_lamp_0.png", kOnBody, 1, 0.5f, 1.0f, 0.95f, 0.91f, 1.0f, {"car0_lamp", 4, 0.25f},
     kSwing},
};

// Vehicle 1: a thrower arm swinging behind the body on its gear, a wobbling star and a light.
inline constexpr CarMotion kThrow[] = {rotate(0.6f, -100.0f), rotate(0.4f, 100.0f)};
inline constexpr CarMotion kStarWobble[] = {rotate(0.2f, -30.0f), rotate(0.2f, 30.0f),
                                            rotate(0.3f, 45.0f), rotate(0.3f, -45.0f)};
inline constexpr CarPart kParts1[] = {
    {"car1_thrower.png", kOnBack, 1, 0.2f, 0.1f, 0.62941176f, 0.71428573f, 1.0f, {}, kThrow},
    {"car1_gear.png", 0, 1, 0.5f, 0.5f, 0.2f, 0.1f, 1.0f, {}, {}},
    {"car1_star.png", kOnBody, 0, 0.5f, 1.0f, 0.08235294f, 0.51020408f, 1.0f, {}, kStarWobble},
    {"car1_light_0.png", kOnBody, 0, 0.5f, 0.5f, 0.9f, 0.5f, 1.0f, {"car1_light", 4, 0.125f},
     kSwing},
};

// Vehicle 2: a wind wheel under a flower, and a blinking eye.
inline constexpr CarMotion kWindWheel[] = {rotate(1.5f, -360.0f)};
inline constexpr CarMotion kEyeBlink[] = {animate(), animateBack(), pause(0.6f)};
inline constexpr CarPart kParts2[] = {
    {"car2_windWheel.png", kOnBody, 1, 0.5f, 0.5f, 0.18699187f, 0.67605633f, 1.0f, {},
     kWindWheel},
    {"car2_flower.png", kOnBody, 2, 0.5f, 0.5f, 0.18699187f, 0.67605633f, 1.0f, {}, {}},
    {"car2_eye_0.png", kOnBody, 0, 0.5f, 0.5f, 0.91056913f, 0.81690139f, 1.0f,
     {"car2_eye", 2, 0.1f}, kEyeBlink},
};

// Vehicle 3: a sleepy eye, two wheels, four lights blinking out of step and two pliers.
inline constexpr CarMotion kEyeFade[] = {fadeIn(0.25f), fadeOut(0.25f), pause(0.5f)};
inline constexpr CarMotion kLightShort[] = {fadeIn(0.25f), fadeOut(0.25f), pause(0.25f)};
inline constexpr CarMotion kLightLong[] = {fadeIn(0.25f), fadeOut(0.25f), pause(0.5f)};
// Snap, snap back, swing out; then the same played backwards.
inline constexpr CarMotion kPlierRight[] = {animate(),        animateBack(),
                                            rotate(0.85f, 45.0f), rotate(0.85f, -45.0f),
                                            animate(),        animateBack()};
inline constexpr CarMotion kPlierLeft[] = {animate(),         animateBack(),
                                           rotate(0.85f, -45.0f), rotate(0.85f, 45.0f),
                                           animate(),         animateBack()};
inline constexpr CarAnimation kPlierSnap = {"car3_plier", 2, 0.15f};
inline constexpr CarPart kParts3[] = {
    {"car3_eye_close.png", kOnBody, 0, 0.5f, 0.5f, 0.5f, 0.495f, 1.0f, {}, kEyeFade},
    {"car3_wheel.png", kOnBody, 0, 0.5f, 0.5f, 0.25f, 0.067f, 1.0f, {}, {}},
    {"car3_wheel.png", kOnBody, 0, 0.5f, 0.5f, 0.75f, 0.067f, 1.0f, {}, {}},
    {"car3_light.png", kOnBody, 0, 0.5f, 0.5f, 0.087f, 0.693f, 1.0f, {}, kLightShort},
    {"car3_light.png", kOnBody, 0, 0.5f, 0.5f, 0.236f, 0.898f, 1.0f, {}, kLightLong},
    {"car3_light.png", kOnBody, 0, 0.5f, 0.5f, 0.75f, 0.898f, 1.0f, {}, kLightLong},
    {"car3_light.png", kOnBody, 0, 0.5f, 0.5f, 0.887f, 0.693f, 1.0f, {}, kLightShort},
    {"car3_plier_0.png", kOnBody, -1, 0.25f, 0.1f, 0.9f, 0.39f, 1.0f, kPlierSnap, kPlierRight},
    {"car3_plier_0.png", kOnBody, -1, 0.25f, 0.1f, 0.1f, 0.39f, -1.0f, kPlierSnap, kPlierLeft},
};

// Vehicle 4: a magic circle under the body, a glow on it, and three hovering jewels.
inline constexpr CarMotion kMatrixGlow[] = {fadeIn(0.1f), animate(), fadeOut(0.1f), pause(0.5f)};
inline constexpr CarMotion kLightGlow[] = {fadeIn(0.25f), animate(), fadeOut(0.25f),
                                           pause(0.5f)};
// Twice round a small square, then a rest.
inline constexpr float kHoverStep = 0.19375f;
inline constexpr CarMotion kHoverPath[] = {
    hover(kHoverStep, 1, 0), hover(kHoverStep, 0, -1), hover(kHoverStep, -1, 0),
    hover(kHoverStep, 0, 1), hover(kHoverStep, 1, 0), hover(kHoverStep, 0, -1),
    hover(kHoverStep, -1, 0), hover(kHoverStep, 0, 1), pause(0.5f),
};
inline constexpr CarPart kParts4[] = {
    {"car4_magic_matrix_0.png", kOnBody, -1, 0.5f, 0.5f, 0.5f, 0.37634408f, 1.0f,
     {"car4_magic_matrix", 9, 0.15f}, kMatrixGlow},
    {"car4_magic_light_0.png", kOnBody, 0, 0.5f, 0.5f, 0.5f, 0.56989247f, 1.0f,
     {"car4_magic_light", 9, 0.15f}, kLightGlow},
    {"car4_bijou_0.png", kOnBody, 0, 0.5f, 0.5f, -0.09701493f, 0.75268817f, 1.0f, {}, kHoverPath},
    {"car4_bijou_1.png", kOnBody, 0, 0.5f, 0.5f, 1.0820895f, 0.63440859f, 1.0f, {}, kHoverPath},
    {"car4_bijou_2.png", kOnBody, 0, 0.5f, 0.5f, -0.23880596f, 0.76344085f, 1.0f, {},
     kHoverPath},
};

// Vehicle 5: a walking machine. Four shining spots, and two links with legs that step half a
// 1.6 s cycle apart, over two fixed front feet.
inline constexpr CarAnimation kBlueShine = {"car5_blue_shine", 2, 0.8f};
inline constexpr CarMotion kShine[] = {animate()};
inline constexpr CarMotion kLinkLeft[] = {pause(0.8f), rotate(0.1f, 30.0f), pause(0.6f),
                                          rotate(0.1f, -30.0f)};
inline constexpr CarMotion kLegLeft[] = {pause(0.8f), pause(0.1f), rotate(0.3f, 40.0f),
                                         rotate(0.3f, -40.0f), pause(0.1f)};
inline constexpr CarMotion kLinkRight[] = {rotate(0.1f, -30.0f), pause(0.6f), rotate(0.1f, 30.0f),
                                           pause(0.8f)};
inline constexpr CarMotion kLegRight[] = {pause(0.1f), rotate(0.3f, 40.0f), rotate(0.3f, -40.0f),
                                          pause(0.1f), pause(0.8f)};
inline constexpr CarPart kParts5[] = {
    {"car5_blue_shine_0.png", kOnBody, 0, 0.5f, 0.5f, 0.12121212f, 0.53012049f, 1.0f, kBlueShine,
     kShine},
    {"car5_blue_shine_0.png", kOnBody, 0, 0.5f, 0.5f, 0.33333334f, 0.28915662f, 1.0f, kBlueShine,
     kShine},
    {"car5_blue_shine_0.png", kOnBody, 0, 0.5f, 0.5f, 0.6969697f, 0.28915662f, 1.0f, kBlueShine,
     kShine},
    {"car5_blue_shine_0.png", kOnBody, 0, 0.5f, 0.5f, 0.87878788f, 0.53012049f, 1.0f, kBlueShine,
     kShine},
    {"car5_link.png", kOnBody, -2, 1.0f, 0.0f, 0.060606062f, 0.28915662f, 1.0f, {}, kLinkLeft},
    {"car5_leg_0.png", 4, -1, 0.85f, 0.9f, 0.40909091f, 0.71428573f, 1.0f, {}, kLegLeft},
    {"car5_link.png", kOnBody, -2, 1.0f, 0.0f, 0.93939394f, 0.28915662f, -1.0f, {}, kLinkRight},
    {"car5_leg_0.png", 6, -1, 0.85f, 0.9f, 0.40909091f, 0.71428573f, 1.0f, {}, kLegRight},
    {"car5_leg_1.png", kOnBody, -1, 0.5f, 0.5f, 0.16161616f, 0.12048193f, 1.0f, {}, {}},
    {"car5_leg_1.png", kOnBody, -1, 0.5f, 0.5f, 0.83838385f, 0.12048193f, -1.0f, {}, {}},
};

// clang-format on

}  // namespace car_models_detail

inline constexpr std::array<CarModel, kCarTypeCount> kCarModels = {{
    {"car0_body.png", false, {}, car_models_detail::kParts0},
    {"car1_body.png", true, {}, car_models_detail::kParts1},
    {"car2_body.png", false, {}, car_models_detail::kParts2},
    {"car3_body.png", false, {}, car_models_detail::kParts3},
    {"car4_body.png", false, {}, car_models_detail::kParts4},
    {"car5_body_0.png", false, {"car5_body", 6, 0.26666668f}, car_models_detail::kParts5},
}};

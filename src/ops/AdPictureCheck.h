// Downloaded ad pictures are outside input: before one is kept in the ad folder its bytes must
// decode whole to a picture that fits where that kind of ad is drawn.
#pragma once

#include <string>
#include <string_view>

// Where an ad's picture is drawn: the button ad beside the main menu's buttons, or the
// interstitial over the whole window.
enum class AdPlace { Button, Interstitial };

struct AdPlaceSize {
  float width = 0;
  float height = 0;
};

// The room each place gives its picture, in design points. A larger button picture is drawn
// shrunk into its room, so that it never covers the menu's own buttons.
AdPlaceSize adPlaceSize(AdPlace place);

// How many pixels a picture of each place may have along each side: its room twice over, for
// pictures drawn for screens of twice the density.
int largestAdPictureWidth(AdPlace place);
int largestAdPictureHeight(AdPlace place);

// True when the bytes are a whole PNG or JPEG file that decodes to a picture no larger than its
// place takes; otherwise false with the reason in problem.
bool isAcceptableAdPicture(std::string_view bytes, AdPlace place, std::string& problem);

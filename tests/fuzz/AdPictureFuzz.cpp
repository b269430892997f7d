// Downloaded ad pictures: the header check decides what is kept, and what it keeps is decoded as
// the game decodes a picture when it shows the ad.
#include <SDL.h>
#include <SDL_image.h>

#include "FuzzInput.h"
#include "ops/AdPictureCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!isAcceptableAdPicture(fuzz::asText(data, size))) return 0;
  SDL_RWops* bytes = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (SDL_Surface* picture = IMG_Load_RW(bytes, 1)) SDL_FreeSurface(picture);
  return 0;
}

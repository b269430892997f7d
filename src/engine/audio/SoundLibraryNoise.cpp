// ALSA takes an error handler of its own; it is reached through SDL's loader, so the game
// neither links ALSA nor needs it where SDL plays through something else. The library stays
// loaded, so the handler stays in place when SDL loads it in turn.
#include "engine/audio/SoundLibraryNoise.h"

#include <SDL.h>

namespace ov {
namespace {

constexpr const char* kAlsaLibrary = "libasound.so.2";
constexpr const char* kAlsaSetHandler = "snd_lib_error_set_handler";

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetHandler = int (*)(AlsaErrorHandler);

extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool quietAlsa() {
  void* alsa = SDL_LoadObject(kAlsaLibrary);
  if (!alsa) return false;
  auto setHandler = reinterpret_cast<AlsaSetHandler>(SDL_LoadFunction(alsa, kAlsaSetHandler));
  if (setHandler) setHandler(&ignoreAlsaError);
  return setHandler != nullptr;
}

}  // namespace

void quietSoundLibraries() {
  [[maybe_unused]] static const bool quieted = quietAlsa();
}

}  // namespace ov

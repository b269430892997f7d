// SDL_mixer behind the audio device interface. Files that fail to decode are reported once by
// name and then stay silent.
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundLibraryNoise.h"
#include "engine/base/Log.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "audio";
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSamples = 1024;
constexpr int kEffectChannels = 32;

// Pan as a balance: the far side fades out linearly, the near side stays at full volume.
void setPan(int channel, float pan) {
  // Pan 0.5 gives left 255 * 0.5, rounded to 128, and right 255; 0 leaves both at 255. The clamp
  // keeps the result within a Uint8.
  float clamped = std::clamp(pan, -1.0f, 1.0f);
  auto side = [](float fade) { return static_cast<Uint8>(std::lround(255.0f * fade)); };
  Mix_SetPanning(channel, side(clamped > 0 ? 1.0f - clamped : 1.0f),
                 side(clamped < 0 ? 1.0f + clamped : 1.0f));
}

// The one line a player without a sound device reads.
std::string noSoundLine(const char* reason) {
  return std::string("no sound device could be opened; the game plays on without sound (") +
         reason + ")";
}

int volumeOf(float gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The decoded data of a file, loaded on first use; a file that fails to decode is reported once.
template <typename Resource, typename Deleter, typename Load>
Resource* cached(std::map<std::string, std::unique_ptr<Resource, Deleter>>& cache,
                 const AudioFile& file, const char* kind, Load load) {
  if (file.path.empty()) return nullptr;
  auto found = cache.find(file.path);
  if (found != cache.end()) return found->second.get();
  Resource* loaded = load(file.path.c_str());
  if (!loaded) {
    logErrorOnce(kLog,
                 std::string("cannot play ") + kind + " " + file.name + ": " + Mix_GetError());
    // A failure is not cached: the next request tries to load the file again, though the log
    // reports it once.
    return nullptr;
  }
  // The cache owns the resource from here on and callers get a bare pointer, valid until the entry
  // is erased or the map cleared.
  cache[file.path].reset(loaded);
  return loaded;
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
  quietSoundLibraries();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning(kLog, noSoundLine(SDL_GetError()));
    return nullptr;
  }
  // Only a warning: without MP3 support the device still opens and can play WAV.
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
    logWarning(kLog, std::string("no MP3 decoder (") + Mix_GetError() + ")");
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kChunkSamples) != 0) {
    logWarning(kLog, noSoundLine(Mix_GetError()));
    // Undoes the steps above by hand, since no object exists yet whose destructor would do it.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::MixerAudioDevice() {
  effectOnChannel_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kEffectChannels)), 0);
}

MixerAudioDevice::~MixerAudioDevice() {
  // Playback stops first, then the data is freed, and only then is the audio closed: the mixer
  // must not be reading data as it is freed, and the frees belong before Mix_CloseAudio.
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  music_.clear();
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* MixerAudioDevice::music(const AudioFile& file) {
  return cached(music_, file, "music", [](const char* path) { return Mix_LoadMUS(path); });
}

Mix_Chunk* MixerAudioDevice::chunk(const AudioFile& file) {
  return cached(chunks_, file, "sound", [](const char* path) { return Mix_LoadWAV(path); });
}

void MixerAudioDevice::playMusic(const AudioFile& file, bool loop) {
  Mix_Music* track = music(file);
  if (!track) return;
  // Music counts plays, so 1 is once; Mix_PlayChannel in playEffect counts repeats, so there 0 is
  // once.
  if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
    logErrorOnce(kLog, "cannot play music " + file.name + ": " + Mix_GetError());
    return;
  }
  currentMusicPath_ = file.path;
}

void MixerAudioDevice::stopMusic(bool releaseData) {
  // Halted before the erase, which frees the data being played.
  Mix_HaltMusic();
  if (releaseData) music_.erase(currentMusicPath_);
}

void MixerAudioDevice::pauseMusic() {
  Mix_PauseMusic();
}

void MixerAudioDevice::resumeMusic() {
  Mix_ResumeMusic();
}

bool MixerAudioDevice::isMusicPlaying() const {
  return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void MixerAudioDevice::setMusicVolume(float volume) {
  Mix_VolumeMusic(volumeOf(volume));
}

unsigned MixerAudioDevice::playEffect(const AudioFile& file, const EffectSettings& settings) {
  Mix_Chunk* sound = chunk(file);
  if (!sound) return 0;
  // Under the audio lock the mixer cannot mix a block with the channel's old volume and pan.
  SDL_LockAudio();
  // The first -1 picks a free channel; with all of them in use the call fails and the effect gets
  // id 0.
  int channel = Mix_PlayChannel(-1, sound, settings.loop ? -1 : 0);
  if (channel >= 0) {
    Mix_Volume(channel, volumeOf(settings.gain));
    setPan(channel, settings.pan);
  }
  SDL_UnlockAudio();
  if (channel < 0 || static_cast<std::size_t>(channel) >= effectOnChannel_.size()) return 0;
  // Overwrites the id of the channel's previous effect, so the old id no longer matches: if 9
  // replaces 5 here, stopEffect(5) does nothing.
  effectOnChannel_[static_cast<std::size_t>(channel)] = ++lastEffectId_;
  return lastEffectId_;
}

int MixerAudioDevice::channelOf(unsigned id) const {
  // 0 is both the id of a failed play and the mark of a channel not used yet, so a search for it
  // could hit such a channel.
  if (id == 0) return -1;
  auto found = std::find(effectOnChannel_.begin(), effectOnChannel_.end(), id);
  if (found == effectOnChannel_.end()) return -1;
  int channel = static_cast<int>(found - effectOnChannel_.begin());
  // The id stays in the table after its effect ends, hence the check; Mix_Playing also counts
  // paused channels, so a paused effect can be stopped.
  return Mix_Playing(channel) ? channel : -1;
}

void MixerAudioDevice::stopEffect(unsigned id) {
  int channel = channelOf(id);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioDevice::preloadEffect(const AudioFile& file) {
  // The returned pointer is not needed: the call leaves the chunk in the cache for playEffect.
  chunk(file);
}

void MixerAudioDevice::pauseAllEffects() {
  Mix_Pause(-1);
}

void MixerAudioDevice::resumeAllEffects() {
  Mix_Resume(-1);
}

void MixerAudioDevice::stopAllEffects() {
  Mix_HaltChannel(-1);
}

}  // namespace ov

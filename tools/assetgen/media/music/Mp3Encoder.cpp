// LAME writes a placeholder first frame when the info tag is on; its final content is only
// known after the flush, so it is copied over the placeholder at the end.
#include "media/music/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

namespace assetgen::media {
namespace {

// Turns a stereo float buffer into a complete MP3 held in memory. All settings must be in place
// before lame_init_params, then the audio goes through in chunks, the flush drains what the
// encoder still holds, and only after that is the info frame fetched. The smart pointer owns the
// encoder, so early returns close it too. A LAME error gives an empty vector, not a partial file.
struct LameCloser {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using LameEncoder = std::unique_ptr<lame_global_flags, LameCloser>;

constexpr std::size_t kChunkFrames = 8192;

}  // namespace

std::vector<std::uint8_t> encodeMp3(const StereoBuffer& audio, const Mp3Settings& settings) {
  LameEncoder lame(lame_init());
  if (!lame) return {};
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_num_channels(lame.get(), 2);
  lame_set_mode(lame.get(), JOINT_STEREO);
  lame_set_brate(lame.get(), settings.kilobitsPerSecond);
  lame_set_quality(lame.get(), settings.quality);
  lame_set_bWriteVbrTag(lame.get(), 1);
  if (lame_init_params(lame.get()) < 0) return {};

  std::vector<std::uint8_t> mp3;
  // LAME's documented worst case is 1.25 bytes per sample plus 7200, here 10240 + 7200 = 17440
  // bytes. The flush reuses the buffer and needs up to 7200 of them.
  std::vector<unsigned char> chunk(kChunkFrames * 5 / 4 + 7200);
  for (std::size_t at = 0; at < audio.frames(); at += kChunkFrames) {
    const int frames = static_cast<int>(std::min(kChunkFrames, audio.frames() - at));
    const int bytes =
        lame_encode_buffer_ieee_float(lame.get(), audio.left.data() + at, audio.right.data() + at,
                                      frames, chunk.data(), static_cast<int>(chunk.size()));
    if (bytes < 0) return {};
    mp3.insert(mp3.end(), chunk.begin(), chunk.begin() + bytes);
  }
  const int tail = lame_encode_flush(lame.get(), chunk.data(), static_cast<int>(chunk.size()));
  if (tail < 0) return {};
  mp3.insert(mp3.end(), chunk.begin(), chunk.begin() + tail);

  const std::size_t tagBytes = lame_get_lametag_frame(lame.get(), chunk.data(), chunk.size());
  // A size of 0 means there is no tag. Overwriting in place keeps the audio frames behind it where
  // they are.
  if (tagBytes > 0 && tagBytes <= mp3.size()) std::copy_n(chunk.begin(), tagBytes, mp3.begin());
  return mp3;
}

}  // namespace assetgen::media

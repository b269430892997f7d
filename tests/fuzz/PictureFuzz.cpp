// Pictures from downloads and resources: the ad folder's check and the bounded decoder, on the
// bytes as they come and again with every PNG chunk's CRC set right, so that damage inside the
// chunks (a length that does not fit its type, a palette, compressed pixels) reaches the decoder
// instead of stopping at the CRC check.
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "engine/render/PictureDecoder.h"
#include "engine/storage/Crc32.h"
#include "ops/AdPictureCheck.h"

namespace {

// Small enough that one input decodes in milliseconds.
constexpr ov::PictureLimits kLimits{1024, 1024 * 1024};

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  return (std::uint32_t{static_cast<std::uint8_t>(bytes[at])} << 24) |
         (std::uint32_t{static_cast<std::uint8_t>(bytes[at + 1])} << 16) |
         (std::uint32_t{static_cast<std::uint8_t>(bytes[at + 2])} << 8) |
         std::uint32_t{static_cast<std::uint8_t>(bytes[at + 3])};
}

// The bytes with the CRC of every chunk that lies inside them recomputed.
std::string withCrcsMended(std::string bytes) {
  std::size_t at = 8;
  while (bytes.size() - at >= 12) {
    const std::uint32_t length = bigEndian(bytes, at);
    if (length > bytes.size() - at - 12) break;
    const std::uint32_t crc = ov::crc32(std::string_view(bytes).substr(at + 4, 4 + length));
    for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
    at += 12 + length;
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asText(data, size);
  std::string problem;
  isAcceptableAdPicture(bytes, AdPlace::Button, problem);
  isAcceptableAdPicture(bytes, AdPlace::Interstitial, problem);
  ov::decodePicture(bytes, kLimits, problem);
  if (size >= 8) ov::decodePicture(withCrcsMended(std::string(bytes)), kLimits, problem);
  return 0;
}

// CRC-32 (the IEEE polynomial of zip and PNG): the settings file's guard against damage.
#pragma once

#include <cstdint>
#include <string_view>

namespace ov {

// The checksum of the bytes; crc32("123456789") is 0xCBF43926.
std::uint32_t crc32(std::string_view bytes);

}  // namespace ov

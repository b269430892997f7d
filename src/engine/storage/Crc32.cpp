// Table-driven CRC-32, the table built at compile time.
#include "engine/storage/Crc32.h"

#include <array>

namespace ov {
namespace {

constexpr std::uint32_t kReversedPolynomial = 0xEDB88320u;

constexpr std::array<std::uint32_t, 256> makeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < table.size(); ++i) {
    std::uint32_t value = i;
    for (int bit = 0; bit < 8; ++bit) {
      // Index 128 shifts down to 1 in seven rounds, so the eighth leaves the bare polynomial:
      // table[128] is 0xEDB88320.
      value = (value & 1u) ? (value >> 1) ^ kReversedPolynomial : value >> 1;
    }
    table[i] = value;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = makeTable();

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
  // Starting from all ones makes leading zero bytes change the result; empty input gives 0, since
  // the final xor cancels the start.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char c : bytes) crc = kTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace ov

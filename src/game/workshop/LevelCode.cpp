// The bytes: version, map, target (two bytes), item count, then 30 bits per item (code 9, x + 50
// 11, y 9, turned 1) packed from the high bit, then the CRC-32 of all that. They travel as
// URL-safe base64, so a code goes into a link unchanged.
#include "game/workshop/LevelCode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/storage/Crc32.h"
#include "game/workshop/LayoutLimits.h"
#include "lib/tools/UrlBase64.h"

namespace {

// Field widths set the ranges an item can travel in: codes 0 to 511, x 0 to 2047 after the shift
// by kLayoutMinX, y 0 to 511. Changing a width changes the format, so existing codes would no
// longer be read correctly.
constexpr int kCodeBits = 9, kXBits = 11, kYBits = 9, kTurnBits = 1;
constexpr int kItemBits = kCodeBits + kXBits + kYBits + kTurnBits;
// Version, map and item count take a byte each and the target two, which makes five; decode relies
// on these offsets, with the count at byte 4.
constexpr std::size_t kHeaderBytes = 5, kChecksumBytes = 4;

using Bytes = std::vector<std::uint8_t>;

// Rounds the packed bits up to whole bytes: 3 items are 90 bits, so (90 + 7) / 8 gives 12 bytes,
// the last one part filled with zeros.
std::size_t itemBytes(std::size_t count) {
  return (count * kItemBits + 7) / 8;
}

// Appends bit fields to a byte vector it does not own. The vector must start empty, outlive the
// writer and get no bytes from elsewhere meanwhile, since the last byte is taken as the one being
// filled.
class BitWriter {
 public:
  explicit BitWriter(Bytes& out) : out_(out) {}
  // Writes the lowest `bits` bits, high bit first, opening a zero byte whenever the last is full.
  // put(5, 3) on an empty vector gives 101 and five zeros, 0xA0. Higher bits are dropped, so the
  // value has to fit.
  void put(unsigned value, int bits) {
    for (int bit = bits - 1; bit >= 0; --bit) {
      if (used_ % 8 == 0) out_.push_back(0);
      if ((value >> bit) & 1u) out_.back() |= static_cast<std::uint8_t>(0x80u >> (used_ % 8));
      ++used_;
    }
  }

 private:
  Bytes& out_;
  std::size_t used_ = 0;
};

// Takes fields back in the order and widths BitWriter put them. It does no bounds check: decode
// compares the length with the item count before the first take.
class BitReader {
 public:
  BitReader(const Bytes& in, std::size_t start) : in_(in), at_(start * 8) {}
  unsigned take(int bits) {
    unsigned value = 0;
    for (int i = 0; i < bits; ++i, ++at_)
      value = (value << 1) | ((in_[at_ / 8] >> (7 - at_ % 8)) & 1u);
    return value;
  }

 private:
  const Bytes& in_;
  std::size_t at_;
};

// High byte first, whatever the machine's byte order: 0x1234 in two bytes becomes 0x12, 0x34.
// wordAt is the inverse.
void putWord(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t wordAt(const Bytes& in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | in[at + static_cast<std::size_t>(i)];
  return value;
}

std::uint32_t checksum(const Bytes& bytes, std::size_t length) {
  return ov::crc32(std::string_view(reinterpret_cast<const char*>(bytes.data()), length));
}

std::string_view trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

struct RefusalText {
  CodeRefusal refusal;
  const char* key;
  const char* english;
};

constexpr std::array<RefusalText, 7> kRefusalTexts = {{
    {CodeRefusal::Empty, "workshop_code_empty", "there is no code to read"},
    {CodeRefusal::TooLong, "workshop_code_long", "the code is longer than any level's"},
    {CodeRefusal::NotACode, "workshop_code_letters", "the code holds characters no code has"},
    {CodeRefusal::WrongLength, "workshop_code_cut", "the code is cut short or has extra letters"},
    {CodeRefusal::Damaged, "workshop_code_damaged",
     "the code is damaged (its checksum does not match)"},
    {CodeRefusal::NewerVersion, "workshop_code_version",
     "the code comes from a newer version of the game"},
    {CodeRefusal::BreaksRule, "workshop_code_rule", "the level breaks a rule"},
}};

// CodeRefusal::None has no row in the table, so this may be called only for a real refusal; the
// search result is dereferenced unchecked.
const RefusalText& textOf(CodeRefusal refusal) {
  return *std::find_if(kRefusalTexts.begin(), kRefusalTexts.end(),
                       [refusal](const RefusalText& text) { return text.refusal == refusal; });
}

// The rule here only fills the field; readers look at it for BreaksRule alone, which decode builds
// itself.
CodeReading refused(CodeRefusal refusal) {
  return {refusal, {LayoutRule::UnknownMap}, textOf(refusal).english};
}

// What a level still being made may lack.
bool isUnfinished(const RuleBreak& broken) {
  return broken.rule == LayoutRule::TooFewItems || broken.rule == LayoutRule::TargetAboveReach;
}

}  // namespace

// The casts do not check ranges, so the level must keep the field rules first: a target up to
// 65535, at most 255 items, and no x below kLayoutMinX.
std::string LevelCode::encode(const WorkshopLevel& level) {
  Bytes bytes;
  bytes.push_back(static_cast<std::uint8_t>(kVersion));
  bytes.push_back(static_cast<std::uint8_t>(level.map));
  putWord(bytes, static_cast<std::uint32_t>(level.target), 2);
  bytes.push_back(static_cast<std::uint8_t>(level.items.size()));
  Bytes items;
  BitWriter writer(items);
  for (const WorkshopItem& item : level.items) {
    writer.put(static_cast<unsigned>(item.code), kCodeBits);
    writer.put(static_cast<unsigned>(item.x - kLayoutMinX), kXBits);
    writer.put(static_cast<unsigned>(item.y), kYBits);
    writer.put(item.turned ? 1u : 0u, kTurnBits);
  }
  bytes.insert(bytes.end(), items.begin(), items.end());
  // The checksum is computed before putWord appends it, so it covers the header and items but not
  // itself.
  putWord(bytes, checksum(bytes, bytes.size()), static_cast<int>(kChecksumBytes));
  return urlbase64::encode(bytes);
}

CodeReading LevelCode::decode(std::string_view text, WorkshopLevel& level, CodeUse use) {
  text = trimmed(text);
  if (text.empty()) return refused(CodeRefusal::Empty);
  if (text.size() > kMaxLength) return refused(CodeRefusal::TooLong);
  const std::optional<Bytes> decoded = urlbase64::decode(text);
  if (!decoded) return refused(CodeRefusal::NotACode);
  const Bytes& bytes = *decoded;
  if (bytes.size() < kHeaderBytes + kChecksumBytes) return refused(CodeRefusal::WrongLength);
  const std::size_t body = bytes.size() - kChecksumBytes;
  // Compared before the version and count are used, so a garbled version byte is reported as
  // damage and not as a newer game.
  if (wordAt(bytes, body, static_cast<int>(kChecksumBytes)) != checksum(bytes, body))
    return refused(CodeRefusal::Damaged);
  if (bytes[0] != kVersion) return refused(CodeRefusal::NewerVersion);
  const std::size_t count = bytes[4];
  // The count must account for exactly the bytes present, which keeps the reader inside the
  // buffer. With 3 items the body is 5 + 12 = 17 bytes and the whole code 21.
  if (body != kHeaderBytes + itemBytes(count)) return refused(CodeRefusal::WrongLength);

  WorkshopLevel read;
  read.map = bytes[1];
  read.target = static_cast<int>(wordAt(bytes, 2, 2));
  BitReader reader(bytes, kHeaderBytes);
  for (std::size_t i = 0; i < count; ++i) {
    WorkshopItem item;
    item.code = static_cast<int>(reader.take(kCodeBits));
    item.x = static_cast<int>(reader.take(kXBits)) + kLayoutMinX;
    item.y = static_cast<int>(reader.take(kYBits));
    item.turned = reader.take(kTurnBits) != 0;
    read.items.push_back(item);
  }
  std::vector<RuleBreak> broken = LayoutRules::fieldBreaks(read);
  // A draft is forgiven only the two breaks of isUnfinished; unknown codes or places outside the
  // field still refuse it.
  if (use == CodeUse::Draft) std::erase_if(broken, isUnfinished);
  if (!broken.empty()) {
    return {CodeRefusal::BreaksRule, broken.front(),
            std::string(textOf(CodeRefusal::BreaksRule).english) + ": " +
                LayoutRules::describe(broken.front(), read)};
  }
  // The only write to the caller's level, reached after every check has passed.
  level = std::move(read);
  return {};
}

const char* LevelCode::textKey(const CodeReading& reading) {
  if (reading.refusal == CodeRefusal::BreaksRule) return LayoutRules::textKey(reading.broken.rule);
  return textOf(reading.refusal).key;
}

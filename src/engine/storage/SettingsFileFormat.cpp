// Encoding and strict decoding of the settings file: anything but an exact, intact file is
// refused, so a cut or damaged store is never half read.
#include "engine/storage/SettingsFileFormat.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "engine/storage/Crc32.h"

namespace ov {
namespace {

constexpr std::string_view kMagic = "OVSTORE";
constexpr std::uint64_t kVersion = 1;
constexpr std::size_t kMaxNumberDigits = 16;

// Reads an unsigned decimal number ended by the given separator; no sign, no leading zeros.
bool readNumber(std::string_view& text, char separator, std::uint64_t& number) {
  std::size_t end = text.find(separator);
  if (end == std::string_view::npos || end == 0 || end > kMaxNumberDigits) return false;
  std::string_view digits = text.substr(0, end);
  if (digits.size() > 1 && digits.front() == '0') return false;
  const char* first = digits.data();
  const char* last = first + digits.size();
  auto [stop, error] = std::from_chars(first, last, number);
  if (error != std::errc() || stop != last) return false;
  text.remove_prefix(end + 1);
  return true;
}

std::string checksumText(std::string_view payload) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(crc32(payload)));
  return text;
}

bool fail(std::string& problem, const char* why, SettingsFileFormat::Values& values) {
  problem = why;
  values.clear();
  return false;
}

}  // namespace

std::string SettingsFileFormat::encode(const Values& values) {
  std::string payload;
  for (const auto& [key, value] : values) {
    payload.append(std::to_string(key.size())).append(1, ' ');
    payload.append(std::to_string(value.size())).append(1, '\n');
    payload.append(key).append(value).append(1, '\n');
  }
  std::string file;
  file.append(kMagic).append(1, ' ').append(std::to_string(kVersion)).append(1, ' ');
  file.append(std::to_string(values.size())).append(1, ' ');
  file.append(std::to_string(payload.size())).append(1, ' ');
  file.append(checksumText(payload)).append(1, '\n');
  return file + payload;
}

bool SettingsFileFormat::decode(std::string_view file, Values& values, std::string& problem) {
  values.clear();
  if (!file.starts_with(kMagic) || file.substr(kMagic.size(), 1) != " ") {
    return fail(problem, "not a settings file", values);
  }
  file.remove_prefix(kMagic.size() + 1);
  std::uint64_t version = 0, records = 0, payloadBytes = 0;
  if (!readNumber(file, ' ', version) || version != kVersion) {
    return fail(problem, "unknown version", values);
  }
  if (!readNumber(file, ' ', records) || !readNumber(file, ' ', payloadBytes)) {
    return fail(problem, "bad header", values);
  }
  std::size_t newline = file.find('\n');
  if (newline != 8) return fail(problem, "bad header", values);
  std::string_view checksum = file.substr(0, newline);
  file.remove_prefix(newline + 1);
  if (file.size() != payloadBytes) return fail(problem, "wrong length (cut short?)", values);
  if (checksum != checksumText(file)) return fail(problem, "bad checksum", values);

  for (std::uint64_t i = 0; i < records; ++i) {
    std::uint64_t keyBytes = 0, valueBytes = 0;
    if (!readNumber(file, ' ', keyBytes) || !readNumber(file, '\n', valueBytes) ||
        keyBytes > file.size() || valueBytes > file.size() - keyBytes ||
        file.size() - keyBytes - valueBytes < 1 || file[keyBytes + valueBytes] != '\n') {
      return fail(problem, "bad record", values);
    }
    std::string key(file.substr(0, keyBytes));
    std::string value(file.substr(keyBytes, valueBytes));
    if (!values.emplace(std::move(key), std::move(value)).second) {
      return fail(problem, "repeated key", values);
    }
    file.remove_prefix(keyBytes + valueBytes + 1);
  }
  if (!file.empty()) return fail(problem, "bytes after the last record", values);
  return true;
}

}  // namespace ov

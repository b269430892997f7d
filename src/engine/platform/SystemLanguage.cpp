// The locale variables are read on every call, so a program that never overrides the language
// follows its environment.
#include "engine/platform/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/base/Log.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "language";

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// The language part of a locale name ("pt_BR.UTF-8" gives "pt"), when it is two letters.
std::optional<std::string> languageOfLocale(std::string_view locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) {
    return std::nullopt;
  }
  std::size_t end = locale.find_first_of("_-.@");
  std::string_view language = locale.substr(0, end);
  if (language.size() != 2) return std::nullopt;
  std::string code;
  for (char c : language) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return code;
}

std::string& languageOverride() {
  static std::string code;
  return code;
}

}  // namespace

std::string systemLanguageCode() {
  if (!languageOverride().empty()) return languageOverride();
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::optional<std::string> code = languageOfLocale(environment(variable))) return *code;
  }
  return "en";
}

void setLanguageOverride(const std::string& code) {
  if (code.empty()) {
    languageOverride().clear();
    return;
  }
  std::optional<std::string> language = languageOfLocale(code);
  if (!language) {
    logWarning(kLog,
               "ignoring the language \"" + printableText(code) + "\": not a two-letter code");
    return;
  }
  languageOverride() = *language;
}

}  // namespace ov

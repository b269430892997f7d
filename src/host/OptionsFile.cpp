// One table names every entry with how it is written and read back, so encode and decode cannot
// drift apart. A file is taken whole or not at all: half a hostile file is no player's choice.
#include "host/OptionsFile.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/InputScript.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/StorageSync.h"
#include "lib/text/GameLanguages.h"
#include "toolchain/Ranges.h"

namespace {

constexpr std::string_view kLog = "options";
constexpr std::string_view kHeader = "orevault-options";
constexpr std::string_view kSystemLanguage = "system";
constexpr std::size_t kMaxLineBytes = 200;
constexpr int kMaxVersion = 9999;

using Words = std::vector<std::string_view>;

// Reads the entry's words into the options; false with why when they are not a value of it.
using Reader = bool (*)(const Words& words, PlayerOptions& options, std::string& problem);
using Writer = std::string (*)(const PlayerOptions& options);

// One line of the file: read gets the words after the name, and write gives the text to put after
// it. What write produces must be accepted by read, or a saved file would be refused at the next
// load.
struct Entry {
  std::string_view name;
  Reader read;
  Writer write;
};

// The whole word must be a decimal number within low and high, both included. For a volume, "7x"
// stops before its end, "101" is out of range and a number too big for int gives an error; each
// leaves value as it was.
bool readNumber(std::string_view word, int low, int high, int& value) {
  int parsed = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), parsed);
  if (error != std::errc() || end != word.data() + word.size() || parsed < low || parsed > high) {
    return false;
  }
  value = parsed;
  return true;
}

// Also refuses an entry with no value, so callers may use words[0] once this has passed.
bool oneWord(const Words& words, std::string& problem) {
  if (words.size() == 1) return true;
  problem = "one value expected";
  return false;
}

bool readLanguage(const Words& words, PlayerOptions& options, std::string& problem) {
  if (!oneWord(words, problem)) return false;
  if (words[0] == kSystemLanguage) {
    // An empty language stands for the system's own in PlayerOptions; the table's writer turns it
    // back into the word.
    options.language.clear();
    return true;
  }
  if (toolchain::ranges::find(kGameLanguages, words[0], &GameLanguage::code) ==
      kGameLanguages.end()) {
    problem = "not a language of the game";
    return false;
  }
  // The words are views into the file's text, so the code is copied to outlive it.
  options.language = std::string(words[0]);
  return true;
}

// The field is a template argument, so each volume gets a plain function whose address fits the
// table's Reader type.
template <int PlayerOptions::*Field>
bool readVolume(const Words& words, PlayerOptions& options, std::string& problem) {
  if (!oneWord(words, problem)) return false;
  if (!readNumber(words[0], 0, PlayerOptions::kMaxVolume, options.*Field)) {
    problem = "not a volume from 0 to 100";
    return false;
  }
  return true;
}

template <int PlayerOptions::*Field>
std::string writeVolume(const PlayerOptions& options) {
  return std::to_string(options.*Field);
}

struct RendererWord {
  ov::RendererChoice choice;
  std::string_view word;
};

// Used in both directions, by word when reading and by choice when writing. A new RendererChoice
// needs a row here, because writeRenderer uses the row it finds without checking that there is
// one.
constexpr RendererWord kRendererWords[] = {
    {ov::RendererChoice::Auto, "auto"},
    {ov::RendererChoice::Gpu, "gpu"},
    {ov::RendererChoice::Software, "software"},
};

bool readRenderer(const Words& words, PlayerOptions& options, std::string& problem) {
  if (!oneWord(words, problem)) return false;
  const auto found = toolchain::ranges::find(kRendererWords, words[0], &RendererWord::word);
  if (found == std::end(kRendererWords)) {
    problem = "not auto, gpu or software";
    return false;
  }
  options.renderer = found->choice;
  return true;
}

std::string writeRenderer(const PlayerOptions& options) {
  return std::string(
      toolchain::ranges::find(kRendererWords, options.renderer, &RendererWord::choice)->word);
}

bool readCalm(const Words& words, PlayerOptions& options, std::string& problem) {
  if (!oneWord(words, problem)) return false;
  // Only these exact spellings count: "On" or "1" makes the file damaged rather than being taken
  // as off.
  if (words[0] != "on" && words[0] != "off") {
    problem = "not on or off";
    return false;
  }
  options.calmEffects = words[0] == "on";
  return true;
}

template <KeyAction Action>
bool readKeys(const Words& words, PlayerOptions& options, std::string& problem) {
  if (words.empty() || words.size() > PlayerOptions::kMaxKeysPerAction) {
    problem = "one or two keys expected";
    return false;
  }
  // Keys are gathered apart and replace the action's list only once each has passed, so the
  // defaults are not added to but overwritten.
  PlayerOptions::Keys keys;
  for (std::string_view word : words) {
    const ov::KeyCode key = ov::InputScript::keyNamed(word);
    // Refuses an unknown name, a reserved key and a key already named on this line, as in "A A".
    if (key == ov::KeyCode::None || PlayerOptions::isReserved(key) ||
        toolchain::ranges::find(keys, key) != keys.end()) {
      problem = "not a key that may be bound here";
      return false;
    }
    keys.push_back(key);
  }
  options.keys[static_cast<std::size_t>(Action)] = std::move(keys);
  return true;
}

// Joins the names with the space that split cuts at, so a key name must not itself hold one.
template <KeyAction Action>
std::string writeKeys(const PlayerOptions& options) {
  std::string line;
  for (ov::KeyCode key : options.keysOf(Action)) {
    if (!line.empty()) line += ' ';
    line += ov::InputScript::keyName(key);
  }
  return line;
}

// encode writes the entries in this order, while decode finds them by name in whatever order they
// come. The names are part of the file format: after a rename, the old name in a player's file
// would be skipped as unknown and its value lost.
constexpr Entry kEntries[] = {
    {"language", &readLanguage,
     [](const PlayerOptions& options) {
       return options.language.empty() ? std::string(kSystemLanguage) : options.language;
     }},
    {"music-volume", &readVolume<&PlayerOptions::musicVolume>,
     &writeVolume<&PlayerOptions::musicVolume>},
    {"effects-volume", &readVolume<&PlayerOptions::effectsVolume>,
     &writeVolume<&PlayerOptions::effectsVolume>},
    {"renderer", &readRenderer, &writeRenderer},
    {"calm-effects", &readCalm,
     [](const PlayerOptions& options) { return std::string(options.calmEffects ? "on" : "off"); }},
    {"keys-claw", &readKeys<KeyAction::Claw>, &writeKeys<KeyAction::Claw>},
    {"keys-left-claw", &readKeys<KeyAction::LeftClaw>, &writeKeys<KeyAction::LeftClaw>},
    {"keys-right-claw", &readKeys<KeyAction::RightClaw>, &writeKeys<KeyAction::RightClaw>},
    {"keys-pause", &readKeys<KeyAction::Pause>, &writeKeys<KeyAction::Pause>},
    {"keys-back", &readKeys<KeyAction::Back>, &writeKeys<KeyAction::Back>},
};

// Runs of spaces give no empty words: in "a  b" the second space is found at once, with end equal
// to at, and is passed over. The words point into line and are valid only as long as its text.
Words split(std::string_view line) {
  Words words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// Tabs and carriage returns fail too, so a file with CRLF line ends is refused. Bytes from 0x80 up
// pass, which lets UTF-8 text in comments through.
bool isPlainText(std::string_view text) {
  return !toolchain::ranges::any_of(text, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\n';
  });
}

// Two actions that act at once may not share a key, however the file came to say so.
bool keysApart(const PlayerOptions& options, std::string& problem) {
  // Checks the finished options rather than single lines, because a key given in the file may
  // clash with the default key of an action the file does not mention.
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    const auto action = static_cast<KeyAction>(i);
    for (ov::KeyCode key : options.keysOf(action)) {
      if (options.holderOf(key, action)) {
        problem = "one key bound to two actions";
        return false;
      }
    }
  }
  return true;
}

}  // namespace

std::string OptionsFile::defaultPath() {
  return ov::FileUtils::getInstance()->getWritablePath() + kFileName;
}

std::string OptionsFile::encode(const PlayerOptions& options) {
  // decode refuses a file whose first line is not this header.
  std::string text = std::string(kHeader) + ' ' + std::to_string(kVersion) + '\n';
  for (const Entry& entry : kEntries) {
    text += std::string(entry.name) + ' ' + entry.write(options) + '\n';
  }
  return text;
}

bool OptionsFile::decode(std::string_view text, PlayerOptions& options, std::string& problem) {
  if (text.size() > kMaxBytes) {
    problem = "too large";
    return false;
  }
  if (!isPlainText(text)) {
    problem = "not plain text";
    return false;
  }
  // Starts from the defaults, so an entry missing from the file gets its default and not what the
  // caller's options held.
  PlayerOptions read;
  std::set<std::string_view> seen;
  std::size_t lineNumber = 0;
  // The count goes up on continue as well, so skipped lines are numbered too and messages match
  // what a text editor shows.
  for (std::size_t at = 0; at < text.size(); ++lineNumber) {
    // A last line without a newline ends at the end of the text; after a final newline the loop
    // stops without seeing an extra empty line.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    const auto fail = [&](const std::string& why) {
      problem = "line " + std::to_string(lineNumber + 1) + ": " + why;
      return false;
    };
    if (line.size() > kMaxLineBytes) return fail("too long");
    const Words words = split(line);
    int version = 0;
    // The version is only checked to be from 1 to 9999, so a file with a higher one than kVersion
    // is still read.
    if (lineNumber == 0) {
      if (words.size() != 2 || words[0] != kHeader ||
          !readNumber(words[1], 1, kMaxVersion, version)) {
        return fail("not an options file");
      }
      continue;
    }
    // A # starts a comment only at the first word. In "calm-effects on # quiet" it counts as a
    // value, and the line fails with "one value expected".
    if (words.empty() || words[0].starts_with('#')) continue;
    const auto entry = toolchain::ranges::find(kEntries, words[0], &Entry::name);
    // A later version's entry: this build leaves it alone.
    if (entry == std::end(kEntries)) continue;
    // Only known names are remembered, so an unknown one may be repeated.
    if (!seen.insert(entry->name).second) return fail(std::string(entry->name) + " given twice");
    std::string why;
    if (!entry->read(Words(words.begin() + 1, words.end()), read, why)) {
      return fail(std::string(entry->name) + ": " + why);
    }
  }
  // Only an empty text leaves the count at 0, as the loop then never runs.
  if (lineNumber == 0) {
    problem = "empty";
    return false;
  }
  if (!keysApart(read, problem)) return false;
  // The caller's options are touched only here, after every check has passed.
  options = std::move(read);
  return true;
}

PlayerOptions OptionsFile::load(const std::string& path) {
  PlayerOptions options;
  ov::FileUtils* files = ov::FileUtils::getInstance();
  // No file is the normal state before the first save, so nothing is logged.
  if (!files->isFileExist(path)) return options;
  std::string text;
  std::string problem;
  if (!files->readFile(path, text, kMaxBytes)) {
    problem = "unreadable or too large";
  } else if (decode(text, options, problem)) {
    return options;
  }
  std::string failure;
  // Renaming the file keeps the next save from overwriting it, and the next load then finds no
  // file and starts from the defaults quietly. If the rename fails, the damaged file stays in
  // place until a save replaces it.
  if (const std::optional<std::string> aside = ov::setAsideDamaged(path, failure)) {
    ov::logError(kLog, path + " is damaged (" + problem +
                           "); the defaults are used, the file is kept as " + *aside);
  } else {
    ov::logError(kLog, path + " is damaged (" + problem +
                           "); the defaults are used (it could not be set aside: " + failure + ")");
  }
  return PlayerOptions{};
}

bool OptionsFile::save(const std::string& path, const PlayerOptions& options) {
  // The file utilities have said why when they could not.
  if (!ov::FileUtils::getInstance()->writeFileAtomically(path, encode(options))) return false;
  // Comes after the write, so that the new file is what gets synced.
  ov::syncStorage();
  return true;
}

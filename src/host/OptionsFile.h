// The player's options on disk (in a browser, in its storage): "options.txt" in the data folder,
// beside the store and never inside it. A text file a player may read: a first line
// "orevault-options <version>", then one "<name> <value>" per line. It is outside input when
// read back: bounded in size, every known value checked; a damaged or hostile file reads as the
// defaults, with one line in the log, and is kept aside; names it does not know are skipped, so
// a later version may add some.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lib/options/PlayerOptions.h"

class OptionsFile {
 public:
  static constexpr const char* kFileName = "options.txt";
  static constexpr int kVersion = 1;
  // Far beyond what this build writes (some 250 bytes); a longer file is not ours.
  static constexpr std::size_t kMaxBytes = 16 * 1024;

  OptionsFile() = delete;

  // The file in the writable folder.
  static std::string defaultPath();

  // The options in the file: the defaults when there is none; when it is damaged the defaults
  // too, after one line in the log and with the file renamed aside (".damaged-<time>").
  static PlayerOptions load(const std::string& path);
  // Writes the whole file atomically (a new file renamed over the old) and makes it last; false,
  // with one line in the log, when it cannot (the game goes on with the options in memory).
  static bool save(const std::string& path, const PlayerOptions& options);

  static std::string encode(const PlayerOptions& options);
  // Reads a whole file; false with the first problem when it is not one of ours (options then
  // unchanged).
  static bool decode(std::string_view text, PlayerOptions& options, std::string& problem);
};

// The options in force. The program installs what it read from its options file before the game
// launches; the options panel changes them, which applies them at once and hands them to the
// saver the program installed. Readers (the level's keys, the effects) look them up when they act.
#pragma once

#include <functional>

#include "lib/options/PlayerOptions.h"

class CurrentOptions {
 public:
  using Saver = std::function<void(const PlayerOptions&)>;

  CurrentOptions() = delete;

  static const PlayerOptions& get();
  // The options read at launch become current; nothing is applied or saved yet (the program has
  // set the run's language itself: its --lang or ?lang= wins over the file).
  static void install(const PlayerOptions& options);
  // Puts the current sound levels on the audio engine (which this makes when none exists yet).
  static void applySound();
  // The player changed the options: the sound levels apply at once, a new language becomes the
  // game's (its texts load again on their next use), and the saver gets them. True when the
  // language changed, so the screen on show must be built again in it.
  static bool change(const PlayerOptions& options);
  // Who keeps the options; none (the default) keeps them only in memory.
  static void setSaver(Saver saver);
  // Back to the defaults and no saver (the services' reset between runs and tests).
  static void reset();
};

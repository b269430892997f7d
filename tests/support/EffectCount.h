// Sound effects counted from the record the silent audio device keeps of every call it got.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace ovtest {

// How many times the effect (a file name such as "button.wav") was played in the recorded calls.
inline int timesPlayed(const std::vector<std::string>& audioCalls, const std::string& sound) {
  return static_cast<int>(std::count(audioCalls.begin(), audioCalls.end(), "playEffect " + sound));
}

}  // namespace ovtest

// A level handed to the game from outside at its start, by a link's "?level=CODE" in the
// browser or "--level CODE" on the desktop: played as soon as the start-up screen ends, and kept
// among the player's own levels. A code is outside input: one that is no good level is refused
// with its reason in the log and the game starts as always. Also the form a code is shared in:
// the code itself, or on the web page a link that opens it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class LinkedLevel {
 public:
  LinkedLevel() = delete;
  // Takes the code for the start; false, with the reason logged, for a code that is no level.
  static bool offer(std::string_view code);
  // At the end of the start-up screen: plays the offered level and returns true, or false when
  // none was offered or its pictures break a rule (logged).
  static bool playIfOffered();
  // The code, or the link's part after "level=" when given a whole link.
  static std::string_view codeOf(std::string_view pasted);

  // How a code is shared; by default the code itself.
  using ShareForm = std::function<std::string(const std::string& code)>;
  static void setShareForm(ShareForm form);
  static std::string shareText(const std::string& code);
};

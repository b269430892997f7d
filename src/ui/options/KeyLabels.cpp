// The names come from the input scripts' key names, which cover every key the game hears.
#include "ui/options/KeyLabels.h"

#include <cctype>

#include "engine/platform/InputScript.h"
#include "lib/text/WQTextManager.h"

// Turns key codes into display text, from single keys up to a whole help line. The help line is
// built from the action lists, and those from the single names, so a key reads the same in each.
// An empty name stays empty.
std::string KeyLabels::of(ov::KeyCode key) {
  if (key == ov::KeyCode::Back) return "Esc";
  std::string name = ov::InputScript::keyName(key);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string KeyLabels::ofAction(const PlayerOptions& options, KeyAction action) {
  std::string text = action == KeyAction::Back ? of(ov::KeyCode::Back) : std::string();
  // The separator goes in only once there is text, so Back with one bound key S gives "Esc / S",
  // and an action without keys gives an empty string.
  for (ov::KeyCode key : options.keysOf(action)) {
    if (!text.empty()) text += " / ";
    text += of(key);
  }
  return text;
}

std::string KeyLabels::helpLine(const PlayerOptions& options) {
  WQTextManager* texts = WQTextManager::getInstance();
  if (options.keys == PlayerOptions::defaultKeys())
    return texts->getStringByName("help_desktop_keys");
  // "%s" stands for the keys, in this order.
  std::string line = texts->getStringByName("help_desktop_keys_bound");
  // Each replacement removes the first mark left, so the next search finds the following one. A
  // text with fewer than three marks ends the loop early.
  for (KeyAction action : {KeyAction::Claw, KeyAction::LeftClaw, KeyAction::Pause}) {
    const std::size_t at = line.find("%s");
    if (at == std::string::npos) break;
    line.replace(at, 2, ofAction(options, action));
  }
  return line;
}

/*
 * Carries a level from the launch code to the first game screen in two steps. offer() decodes the
 * text and parks the level in a function-local static; playIfOffered() later takes it out, checks
 * it against the layout rules, has the desk shelve a copy and starts play. A second offer()
 * replaces the first.
 */
#include "ui/workshop/LinkedLevel.h"

#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "game/SceneRouter.h"
#include "game/workshop/LayoutRules.h"
#include "game/workshop/LevelCode.h"
#include "game/workshop/LevelInPlay.h"
#include "ui/workshop/WorkshopDesk.h"

namespace {

constexpr std::string_view kLog = "workshop";
constexpr std::string_view kLinkKey = "level=";

std::optional<WorkshopLevel>& offered() {
  static std::optional<WorkshopLevel> level;
  return level;
}

LinkedLevel::ShareForm& shareForm() {
  static LinkedLevel::ShareForm form;
  return form;
}

}  // namespace

std::string_view LinkedLevel::codeOf(std::string_view pasted) {
  const std::size_t at = pasted.find(kLinkKey);
  if (at == std::string_view::npos) return pasted;
  const std::string_view rest = pasted.substr(at + kLinkKey.size());
  // With neither sign present the search gives npos and substr() keeps the rest:
  // "?level=AB&lang=en" yields "AB".
  return rest.substr(0, rest.find_first_of("&#"));
}

bool LinkedLevel::offer(std::string_view code) {
  WorkshopLevel level;
  const CodeReading reading = LevelCode::decode(codeOf(code), level);
  if (!reading.ok()) {
    ov::logError(kLog, "the level of the link is not opened: " + reading.line);
    return false;
  }
  offered() = std::move(level);
  return true;
}

bool LinkedLevel::playIfOffered() {
  if (!offered()) return false;
  const WorkshopLevel level = std::move(*offered());
  // A moved-from optional still holds a value, so without the reset a second call would take the
  // emptied level again.
  offered().reset();
  const std::vector<RuleBreak> broken = LayoutRules::breaksOnItsMap(level);
  if (!broken.empty()) {
    ov::logError(kLog, "the level of the link is not opened: the level breaks a rule: " +
                           LayoutRules::describe(broken.front(), level));
    return false;
  }
  WorkshopDesk* desk = WorkshopDesk::getInstance();
  desk->openCopy(level);
  // openCopy() has already done the saving, so this only drops the editor.
  desk->close();
  LevelInPlay::begin(level, Screen::Workshop);
  return SceneRouter::replaceWith(Screen::Game);
}

void LinkedLevel::setShareForm(ShareForm form) {
  shareForm() = std::move(form);
}

std::string LinkedLevel::shareText(const std::string& code) {
  return shareForm() ? shareForm()(code) : code;
}

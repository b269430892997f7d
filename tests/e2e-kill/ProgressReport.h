// What a saving game tells the test that watches it, through a pipe: each whole state of the
// progress it is about to save, with the kind of save that makes it ("S <kind> <state>"), and
// each save that has returned ("C"). One line is one write() of less than PIPE_BUF bytes, so a
// kill never leaves half a line.
#pragma once

#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/WQDataChangeListener.h"

namespace killtest {

// Every saved entry a save point changes, as one line: gold, the level played, the progress of
// each map, the props in stock, the vehicles, and the best result of every level slot.
inline std::string progressText(const GameData& data) {
  std::ostringstream text;
  text << "gold " << data.money.getValue() << " level " << data.currentMap.getValue() << '-'
       << data.currentLevel.getValue() << " progress";
  for (int progress : data.mapProgress) text << ' ' << progress;
  text << " props";
  for (const WQEncryptData& count : data.propCount) text << ' ' << count.getValue();
  text << " vehicles";
  for (const WQEncryptData& owned : data.carOwned) text << ' ' << owned.getValue();
  text << " driving " << data.equippedCar.getValue() << " bests";
  for (const WQEncryptData& best : data.levelScore) text << ' ' << best.getValue();
  return text.str();
}

// The child's side. Registered with the game data, it announces the state every change leaves,
// which the save points notify just before they save.
class ProgressReporter final : public WQDataChangeListener {
 public:
  explicit ProgressReporter(int fd) : fd_(fd) {}

  void datachangeHandler() override { announce(); }
  // The kind of save (0-9) the next announcements belong to.
  void setKind(int kind) { kind_ = kind; }
  // Announces the state the game data hold now.
  void announce() {
    send("S " + std::to_string(kind_) + ' ' + progressText(*GameData::getInstance()) + "\n");
  }
  // Tells that the save under way has returned: the last announced state is on disk.
  void confirm() { send("C\n"); }

 private:
  void send(const std::string& line) const {
    if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
  }

  int fd_;
  int kind_ = 0;
};

// A state the child announced and the kind of save that made it.
struct Announced {
  int kind;
  std::string state;
  bool operator==(const Announced&) const = default;
};

// The parent's reading of what one child reported before it was killed.
struct RoundReport {
  // The state the child started from, then every state it announced, in order.
  std::vector<Announced> states;
  // The index in `states` of the last one a returned save has put on disk.
  std::size_t confirmed = 0;
  int savesConfirmed = 0;

  // True when the child was killed between announcing a state and its save returning.
  bool killedInASave() const { return confirmed + 1 < states.size(); }
};

// Parses everything the child wrote; `start` is the state it was started from.
inline RoundReport readReport(const Announced& start, const std::string& written) {
  RoundReport report;
  report.states.push_back(start);
  std::istringstream lines(written);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("S ", 0) == 0 && line.size() > 4) {
      Announced announced{line[2] - '0', line.substr(4)};
      // A notice that changed nothing (as the one on registering) announces no new state.
      if (announced.state != report.states.back().state) report.states.push_back(announced);
    } else if (line == "C") {
      report.confirmed = report.states.size() - 1;
      ++report.savesConfirmed;
    }
  }
  return report;
}

}  // namespace killtest

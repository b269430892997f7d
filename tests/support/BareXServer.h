// An X server of a test's own with no window manager (Xvfb), the way some kiosks and remote
// sessions run the game: windows are only what the program asks of X itself. Started on the
// display number it picks, stopped when the object goes.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace ovtest {

class BareXServer {
 public:
  // A screen of width x height pixels; running() is false when Xvfb is not there or did not
  // start. Display numbers are tried from one of this process's own, away from the low ones
  // people's sessions use.
  BareXServer(int width, int height) {
    const int first = 300 + int(getpid() % 600) * 8;
    for (int display = first; display < first + 8 && display_.empty(); ++display) {
      start(display, width, height);
    }
  }
  ~BareXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  BareXServer(const BareXServer&) = delete;
  BareXServer& operator=(const BareXServer&) = delete;

  bool running() const { return !display_.empty(); }
  // ":N", for DISPLAY.
  const std::string& display() const { return display_; }

 private:
  void start(int display, int width, int height) {
    int ready[2];
    if (pipe(ready) != 0) return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args{"Xvfb",       ":" + std::to_string(display),
                                  "-displayfd", std::to_string(ready[1]),
                                  "-screen",    "0",
                                  screen,       "-nolisten",
                                  "tcp",        "-noreset"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    pid_t pid = -1;
    const bool spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    // The server writes its display number once it takes connections, and exits without a
    // word when the number is taken. Without -noreset it would reset, refusing connections for
    // a moment, each time its last client leaves (SDL looks in and leaves before it stays).
    // The number and its line end may come in two writes: the pipe stays open until both are
    // in, or the server's second write would fail and end it.
    std::string text;
    char c = 0;
    while (spawned && text.size() < 16 && read(ready[0], &c, 1) == 1 && c != '\n') text += c;
    close(ready[0]);
    if (!spawned) return;
    if (text.empty()) {
      waitpid(pid, nullptr, 0);
      return;
    }
    pid_ = pid;
    display_ = ":" + std::to_string(display);
  }

  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace ovtest

// posix_spawn with an argument vector: no shell ever sees the arguments. Each child writes into
// its own pipe, and poll() drains whichever pipes have data so that no child blocks on a full one.
#include "game/report/ProcessPool.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace {

struct Running {
  std::size_t index;
  pid_t pid;
  int readEnd;
};

// Starts one child with its stdout on a new pipe; false when it cannot be started.
bool spawnChild(const std::vector<std::string>& command, pid_t& pid, int& readEnd) {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const int status = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (status != 0) {
    ::close(pipeEnds[0]);
    return false;
  }
  readEnd = pipeEnds[0];
  return true;
}

int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProcessPool::ProcessPool(int jobs) : jobs_(std::max(1, jobs)) {}

std::vector<ProcessPool::Outcome> ProcessPool::run(
    const std::vector<std::vector<std::string>>& commands,
    const std::function<void(std::size_t)>& progress) const {
  std::vector<Outcome> outcomes(commands.size());
  std::vector<Running> running;
  std::size_t next = 0, finished = 0;
  while (finished < commands.size()) {
    while (next < commands.size() && static_cast<int>(running.size()) < jobs_) {
      Running child{next, 0, -1};
      if (spawnChild(commands[next], child.pid, child.readEnd)) {
        outcomes[next].started = true;
        running.push_back(child);
      } else {
        ++finished;
        if (progress) progress(finished);
      }
      ++next;
    }
    if (running.empty()) continue;
    std::vector<pollfd> watched;
    for (const Running& child : running) watched.push_back({child.readEnd, POLLIN, 0});
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      // Nothing more can be read: let the children finish and report what came so far.
      for (const Running& child : running) {
        ::close(child.readEnd);
        outcomes[child.index].exitCode = waitFor(child.pid);
      }
      break;
    }
    for (std::size_t i = watched.size(); i-- > 0;) {
      if (watched[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(running[i].readEnd, buffer, sizeof buffer);
      if (got > 0) {
        outcomes[running[i].index].output.append(buffer, static_cast<std::size_t>(got));
        continue;
      }
      if (got < 0 && errno == EINTR) continue;
      ::close(running[i].readEnd);
      outcomes[running[i].index].exitCode = waitFor(running[i].pid);
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
      ++finished;
      if (progress) progress(finished);
    }
  }
  return outcomes;
}

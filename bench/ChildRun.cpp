// wait4 hands back the child's resource use with its exit, so the peak memory needs no polling.
#include "ChildRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

// Builds an argument vector, spawns the program with the parent's environment and turns what wait4
// returns into milliseconds and megabytes.
extern char** environ;

namespace bench {

ChildRun runGame(const std::vector<std::string>& args) {
  std::vector<std::string> words{OREVAULT_BENCH_PROGRAM};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into words, which must not change from here until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ChildRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns an error number, and the caller then gets the defaults: not clean, with
  // zero times and memory.
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  const pid_t waited = wait4(pid, &status, 0, &usage);
  run.wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // A child ended by a signal or with a nonzero code still has its times and memory reported
  // below.
  run.exitedCleanly = waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // 1 s plus 300000 microseconds of user and system time give 1000 + 300 = 1300 ms.
  run.cpuMs = 1000.0 * static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
  run.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts in KiB
  return run;
}

}  // namespace bench

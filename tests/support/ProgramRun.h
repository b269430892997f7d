// Starts the built program as a child process, the way a player, a script or CI does.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/FileText.h"

extern char** environ;

namespace spinetest {

// Runs the program (or another one, looked up on PATH when named without a folder) with the
// arguments, its stderr written to stderrFile and, when one is given, its stdout to stdoutFile;
// the exit code, or -1 when it could not start or did not exit normally.
inline int runProgram(std::vector<std::string> args, const std::string& stderrFile,
                      const std::string& stdoutFile = "",
                      const std::string& program = OREVAULT_EXECUTABLE) {
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!stdoutFile.empty()) {
    posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  }
  posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace spinetest

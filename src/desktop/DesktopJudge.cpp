/*
 * Judges a workshop level by running this program again and reading what it prints. judge()
 * encodes the level and starts a worker on watch(), which spawns the child, feeds its lines to
 * JudgeLines::read and settles the result once the child has ended. The worker and the caller
 * share progress_ under mutex_, while the atomics child_ and stopping_ let stop() end a run from
 * outside. stop() has to finish before a new run begins or the object goes away.
 */
#include "desktop/DesktopJudge.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "game/workshop/LevelCode.h"
#include "ui/workshop/JudgeLines.h"

extern char** environ;

namespace {

// A line longer than this is no line the level command prints.
constexpr std::size_t kMaxLine = 4096;

// Starts the program with its standard output into a new pipe, standard error to nowhere; the
// child's id and the pipe's reading end, or -1 for both when it cannot start.
std::pair<pid_t, int> spawnReading(std::vector<std::string> args) {
  int pipeEnds[2];
  // With O_CLOEXEC the child keeps just the copy that adddup2 makes as its standard output. If a
  // write end stayed open in another process, the read loop in watch() would not see the end of
  // the output.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  // The pointers lead into the strings of `args`, which is held by value and so outlives the
  // spawn.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (spawned != 0) {
    ::close(pipeEnds[0]);
    return {-1, -1};
  }
  return {pid, pipeEnds[0]};
}

}  // namespace

DesktopJudge::DesktopJudge(std::string program, std::string resources)
    : program_(std::move(program)), resources_(std::move(resources)) {}

DesktopJudge::~DesktopJudge() {
  stop();
}

void DesktopJudge::install(const std::string& resources) {
  std::error_code error;
  // The link names the running executable whatever the working directory or argv[0]. If it cannot
  // be read, no factory is installed.
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) return;
  LevelJudge::install(
      [program, resources] { return std::make_unique<DesktopJudge>(program, resources); });
}

void DesktopJudge::stop() {
  // The flag is set before child_ is read, and watch() stores child_ before it reads the flag.
  // Whichever thread comes second sees the other's value, so a child that is just starting is
  // killed too.
  stopping_ = true;
  const pid_t child = child_.load();
  if (child > 0) ::kill(child, SIGKILL);
  if (worker_.joinable()) worker_.join();
  stopping_ = false;
}

void DesktopJudge::judge(const WorkshopLevel& level) {
  // The old worker must be joined first: it could still write to progress_, and assigning to a
  // joinable std::thread terminates the program.
  stop();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    progress_ = {};
    progress_.expected = kFairnessSeeds * static_cast<int>(kPropsColumn);
  }
  // The level is encoded on the caller's thread, so the worker holds its own text and not a
  // reference to `level`.
  worker_ = std::thread([this, code = LevelCode::encode(level)] { watch(code); });
}

LevelJudge::Progress DesktopJudge::progress() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return progress_;
}

void DesktopJudge::watch(const std::string& code) {
  std::vector<std::string> args = {program_, "level", "--code", code, "--progress"};
  if (!resources_.empty()) args.insert(args.end(), {"--res-dir", resources_});
  const auto [pid, out] = spawnReading(std::move(args));
  if (pid < 0) {
    const std::lock_guard<std::mutex> lock(mutex_);
    progress_.failed = true;
    return;
  }
  child_ = pid;
  // A judge stopped while the child was starting ends it here.
  if (stopping_) ::kill(pid, SIGKILL);
  std::string pending;
  char buffer[1024];
  for (;;) {
    const ssize_t got = ::read(out, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(got));
    std::size_t end;
    // A read may end in the middle of a line: from "ab\ncd" the line "ab" is handled and "cd"
    // waits for more. The lock is taken for one line at a time, so progress() can get its copy in
    // between.
    while ((end = pending.find('\n')) != std::string::npos) {
      const std::lock_guard<std::mutex> lock(mutex_);
      JudgeLines::read(std::string_view(pending).substr(0, end), progress_);
      pending.erase(0, end + 1);
    }
    // Finished lines are already taken out, so this measures an unfinished one. With reads of 1024
    // bytes, `pending` holds at most 5120 bytes before it is dropped.
    if (pending.size() > kMaxLine) pending.clear();
  }
  ::close(out);
  int status = 0;
  ::waitpid(pid, &status, 0);
  child_ = -1;
  const std::lock_guard<std::mutex> lock(mutex_);
  const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // Exit code 0 is not enough, the report must be complete as well. A child killed by stop() did
  // not exit normally, so done is false, and stopping_ keeps that from being shown as a failure.
  progress_.done = finished && progress_.report.complete(kFairnessSeeds);
  progress_.failed = !stopping_ && !progress_.done;
}

/*
 * Runs one child at a time through posix_spawn and knows it by pid_, which is above zero from a
 * successful Start until the child has been waited for. Ended polls and Stop blocks; both then
 * clear pid_, since the system may give a collected pid to another process.
 */
#include "platform/services/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace engine {

ChildProcess::~ChildProcess() { Stop(); }

std::string ChildProcess::ThisProgram() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& errorFile, std::string& why) {
  if (running()) {
    why = "it is still running";
    return false;
  }
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of words, so words must stay unchanged until the spawn is
  // done.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorFile.empty() ? "/dev/null" : errorFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (failed != 0) {
    why = "cannot start " + program + " (" + std::strerror(failed) + ")";
    return false;
  }
  pid_ = pid;
  return true;
}

bool ChildProcess::Ended(int& status) {
  if (!running()) return false;
  int raw = 0;
  const pid_t done = ::waitpid(pid_, &raw, WNOHANG);
  // Zero means the child still runs and an interrupted wait tells nothing, so pid_ is kept for the
  // next poll.
  if (done == 0 || (done < 0 && errno == EINTR)) return false;
  pid_ = -1;
  status = done > 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return true;
}

void ChildProcess::Stop() {
  if (!running()) return;
  ::kill(pid_, SIGTERM);
  int raw = 0;
  while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

}  // namespace engine

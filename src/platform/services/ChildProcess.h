#pragma once
// A program run beside the game (long work kept off the frame loop and out of its memory: the
// game's own executable exporting a GIF). Arguments go to the program as they are, never through
// a shell. Its output is thrown away and its error lines kept in a file; the game asks each
// frame whether it has ended. A run still going when its owner goes is stopped and waited for.
#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // The running program's own executable.
  static std::string ThisProgram();

  // False with why when it cannot be started (or one is still running).
  bool Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& errorFile,
             std::string& why);
  bool running() const { return pid_ > 0; }
  // Asks without waiting: true once the run has ended, with its exit status (-1 when a signal
  // ended it).
  bool Ended(int& status);
  // Stops a run still going, and waits for it.
  void Stop();

 private:
  pid_t pid_ = -1;
};

}  // namespace engine

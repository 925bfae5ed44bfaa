#pragma once
// One running copy per saved-progress file: an exclusive lock on a companion file ("prefs.db.lock")
// held for as long as the store is open. The kernel drops it when the process ends, however it
// ends (kill -9 included), so a crash never leaves the file locked. The lock file holds nothing;
// a copy that closes its store removes it, in a way that never lets two copies in (see the
// constructor), and one left by a crash is simply taken again.
#include <sys/types.h>

#include <string>

namespace engine {

class StoreLock {
 public:
  enum class State {
    Held,         // this process holds the lock
    HeldElsewhere,  // another running copy holds it
    Unavailable,  // no lock file can be made here (read-only folder, ...)
  };

  StoreLock() = default;
  explicit StoreLock(const std::string& storePath);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  State state() const { return state_; }
  const std::string& why() const { return why_; }  // when not held
  void Release();

 private:
  std::string file_;
  int fd_ = -1;
  pid_t owner_ = -1;
  State state_ = State::Unavailable;
  std::string why_;
};

}  // namespace engine

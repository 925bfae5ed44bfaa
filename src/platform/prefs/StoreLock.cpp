#include "platform/prefs/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

StoreLock::StoreLock(const std::string& storePath) {
  const std::string file = storePath + ".lock";
  // Close-on-exec: a program the game starts must not keep the lock after the game has gone.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // a lock file made by someone else
  if (fd_ < 0) {
    why_ = file + ": " + std::strerror(errno);
    return;
  }
  // flock, not fcntl: SQLite's own locks on the database are fcntl locks, which flock never meets.
  int rc;
  do rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    state_ = State::Held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
  why_ = file + ": " + std::strerror(errno);
  ::close(fd_);
  fd_ = -1;
}

StoreLock::~StoreLock() { Release(); }

void StoreLock::Release() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor drops the lock
  fd_ = -1;
}

}  // namespace engine

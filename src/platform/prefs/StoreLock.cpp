#include "platform/prefs/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {
// Whether the path still names the file this descriptor has open.
bool StillNamed(int fd, const std::string& file) {
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}
}  // namespace

StoreLock::StoreLock(const std::string& storePath) : file_(storePath + ".lock") {
  // A copy that leaves removes the lock file while it still holds it: a copy that opened that
  // file in the meantime gets its lock once it is free, finds the name gone or given to a newer
  // file, and starts again on the file the name now holds. So however the leaving and arriving
  // interleave, only one of them holds the file the name points to.
  for (int attempt = 0; attempt < 16; ++attempt) {
    // Close-on-exec: a program the game starts must not keep the lock after the game has gone.
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    const int createError = errno;
    if (fd_ < 0) fd_ = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // a lock file made by someone else
    if (fd_ < 0) {
      // None to open: why it could not be made (a read-only folder) says more than "no such file".
      why_ = file_ + ": " + std::strerror(errno == ENOENT ? createError : errno);
      return;
    }
    // flock, not fcntl: SQLite's own locks on the database are fcntl locks, which flock never meets.
    int rc;
    do rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0 && StillNamed(fd_, file_)) {
      state_ = State::Held;
      owner_ = ::getpid();
      return;
    }
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (rc != 0) {
      state_ = error == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
      why_ = file_ + ": " + std::strerror(error);
      return;
    }
  }
  why_ = file_ + ": it keeps being replaced";
}

StoreLock::~StoreLock() { Release(); }

void StoreLock::Release() {
  if (fd_ < 0) return;
  // Removed while still held (see the constructor); a forked child never removes its parent's.
  if (owner_ == ::getpid() && StillNamed(fd_, file_)) ::unlink(file_.c_str());
  ::close(fd_);  // closing the descriptor drops the lock
  fd_ = -1;
}

}  // namespace engine

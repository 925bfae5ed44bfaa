/*
 * Packs a replay into one run of bytes and back, and moves those bytes to and from disk. Encode
 * and Decode walk the same layout in the same order, so a change to one needs the same change in
 * the other and a new kFormatVersion. Decode fills a local replay and moves it out only after the
 * last check, so a refused file leaves the caller's object as it was.
 */
#include "platform/replay/ReplayFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>
#include <zstd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {
constexpr char kMark[8] = {'W', 'B', 'X', 'R', 'E', 'P', 'L', 'Y'};

// Least significant byte first, whatever the machine's own order: version 4 becomes the bytes 4,
// 0, 0, 0.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Moves `at` on only when four bytes remain. `at` is compared with the size first because the
// subtraction is unsigned and would wrap.
bool GetU32(const std::vector<uint8_t>& in, size_t& at, uint32_t& v) {
  if (at > in.size() || in.size() - at < 4) return false;
  v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
  at += 4;
  return true;
}

uint32_t Crc(const uint8_t* data, size_t n) {
  return static_cast<uint32_t>(crc32(0L, data, static_cast<uInt>(n)));
}

// Level 9 packs a game's state stream at about 40 MB/s, a few milliseconds at the end of a game;
// level 13 makes it 6% smaller but takes eight times as long, which showed as a stall of the
// results' first frames when the latest and the best replay were both written.
constexpr int kLevel = 9;

void PutSection(std::vector<uint8_t>& out, const uint8_t* data, size_t n) {
  std::vector<uint8_t> buf(ZSTD_compressBound(n));
  const size_t packed = ZSTD_compress(buf.data(), buf.size(), data, n, kLevel);
  PutU32(out, static_cast<uint32_t>(n));
  PutU32(out, ZSTD_isError(packed) ? 0u : static_cast<uint32_t>(packed));  // cannot fail: the buffer is big enough
  // The checksum covers the raw bytes, so it can be tested only after unpacking.
  PutU32(out, Crc(data, n));
  if (!ZSTD_isError(packed)) out.insert(out.end(), buf.begin(), buf.begin() + static_cast<long>(packed));
}

// A section's raw size is capped so a damaged size cannot ask for gigabytes.
constexpr uint32_t kMaxSection = 256u << 20;

// Truncated means that the bytes run out; Corrupted means that they are there but disagree with
// the section's sizes or checksum.
ReplayFile::LoadError GetSection(const std::vector<uint8_t>& in, size_t& at, std::vector<uint8_t>& raw) {
  using E = ReplayFile::LoadError;
  uint32_t size, packed, crc;
  if (!GetU32(in, at, size) || !GetU32(in, at, packed) || !GetU32(in, at, crc)) return E::Truncated;
  if (in.size() - at < packed) return E::Truncated;
  // Comes before the assign, which allocates whatever size the file names.
  if (size > kMaxSection) return E::Corrupted;
  raw.assign(size, 0);
  // One whole frame that says its own size, and that size is the section's.
  const uint8_t* frame = in.data() + at;
  // For an unknown size or a bad frame zstd returns values near the top of 64 bits, which no
  // 32-bit `size` can equal, so both are refused below.
  const unsigned long long said = ZSTD_getFrameContentSize(frame, packed);
  const bool whole = ZSTD_findFrameCompressedSize(frame, packed) == packed;
  at += packed;
  if (!whole || said != size) return E::Corrupted;
  const size_t got = ZSTD_decompress(raw.data(), raw.size(), frame, packed);
  if (ZSTD_isError(got) || got != size || Crc(raw.data(), raw.size()) != crc) return E::Corrupted;
  return E::None;
}
}  // namespace

std::vector<uint8_t> ReplayFile::Encode() const {
  std::vector<uint8_t> out(kMark, kMark + sizeof kMark);
  PutU32(out, kFormatVersion);
  std::string head = header.ToJson();
  PutSection(out, reinterpret_cast<const uint8_t*>(head.data()), head.size());
  PutSection(out, inputs.data(), inputs.size());
  PutSection(out, states.data(), states.size());
  return out;
}

bool ReplayFile::Decode(const std::vector<uint8_t>& bytes, ReplayFile& out, LoadError& error, std::string& why) {
  error = LoadError::None;
  if (bytes.size() < sizeof kMark || std::memcmp(bytes.data(), kMark, sizeof kMark) != 0) {
    error = LoadError::Foreign;
    why = "it is not a Wobblix replay";
    return false;
  }
  size_t at = sizeof kMark;
  uint32_t version;
  if (!GetU32(bytes, at, version)) {
    error = LoadError::Truncated;
    why = "it is cut short";
    return false;
  }
  // Checked before any section is read, since another format may lay them out differently.
  if (version != kFormatVersion) {
    error = LoadError::OtherFormat;
    why = std::string("it is in ") + (version < kFormatVersion ? "an older" : "a newer") + " replay format (" +
          std::to_string(version) + ") than this build reads (" + std::to_string(kFormatVersion) + ")";
    return false;
  }
  ReplayFile f;
  std::vector<uint8_t> head;
  for (std::vector<uint8_t>* section : {&head, &f.inputs, &f.states}) {
    error = GetSection(bytes, at, *section);
    if (error != LoadError::None) {
      why = error == LoadError::Truncated ? "it is cut short" : "it is damaged (a checksum does not match)";
      return false;
    }
  }
  // The three sections must use up the file exactly; even one byte more is refused.
  if (at != bytes.size()) {
    error = LoadError::Corrupted;
    why = "it has bytes after its end";
    return false;
  }
  if (!ReplayHeader::FromJson(std::string(head.begin(), head.end()), f.header, why)) {
    error = LoadError::Corrupted;
    return false;
  }
  out = std::move(f);
  return true;
}

bool ReplayFile::Load(const std::string& path, ReplayFile& out, LoadError& error, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = LoadError::Unreadable;
    why = "cannot read the replay " + path + " (" + std::strerror(errno) + ")";
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = LoadError::Unreadable;
    why = "cannot read the replay " + path;
    return false;
  }
  if (!Decode(bytes, out, error, why)) {
    // Decode's reasons start with "it" so that they fit here: "the replay a.rep cannot be used: it
    // is cut short".
    why = "the replay " + path + " cannot be used: " + why;
    return false;
  }
  return true;
}

bool ReplayFile::Save(const std::string& path, std::string& why) const { return SaveBytes(path, Encode(), why); }

bool ReplayFile::SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  // A bare file name has an empty parent path, which could be neither created nor opened, so "."
  // stands in.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // A failure here is not reported by itself: the open below then fails and gives the reason.
  fs::create_directories(folder, ec);
  // Beside the target because a rename cannot cross file systems; the process number keeps two
  // running programs off each other's temporary file.
  const std::string temp = path + ".part" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = "cannot write " + temp + " (" + std::strerror(errno) + ")";
    return false;
  }
  size_t done = 0;
  // One write may take fewer bytes than asked, so the loop goes on from `done`; a call interrupted
  // by a signal is simply repeated.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // Synced before the rename, or a power cut could leave the target's name on contents that never
  // reached the disk.
  const bool written = done == bytes.size() && ::fsync(fd) == 0;
  // Kept now because close may overwrite errno.
  const int savedErrno = errno;
  ::close(fd);
  // The rename is tried only when all bytes were written, so errno is its own error in that case
  // and savedErrno the earlier one otherwise.
  if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
    why = "cannot write " + path + " (" + std::strerror(written ? errno : savedErrno) + ")";
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // By now the new file is in place, so a folder that cannot be opened or synced does not turn the
  // save into a failure.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace engine

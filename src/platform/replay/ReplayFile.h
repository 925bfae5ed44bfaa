#pragma once
// A replay on disk: an 8-byte mark, the format version, then three sections (the header as
// JSON, the input stream, the state stream), each zstd-compressed with its sizes and a CRC-32,
// so a truncated, damaged or foreign file is told apart and refused. Writing goes to a
// temporary file in the same folder that is synced and then renamed over the target: a file
// that exists is always complete, and a failed write leaves the old one as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/replay/ReplayHeader.h"

namespace engine {

struct ReplayFile {
  ReplayHeader header;
  std::vector<uint8_t> inputs;  // InputTrack
  std::vector<uint8_t> states;  // DrawTrack (may be empty)

  static constexpr uint32_t kFormatVersion = 4;  // 3: the window's resizes among the inputs; zstd; 4: particles by rule

  enum class LoadError { None, Unreadable, Foreign, OtherFormat, Truncated, Corrupted };
  // False with the reason (one sentence naming the file) when the file cannot be used.
  static bool Load(const std::string& path, ReplayFile& out, LoadError& error, std::string& why);
  static bool Decode(const std::vector<uint8_t>& bytes, ReplayFile& out, LoadError& error, std::string& why);

  std::vector<uint8_t> Encode() const;
  // Writes atomically (temporary file, fsync, rename); creates missing folders.
  bool Save(const std::string& path, std::string& why) const;
  // The same for bytes already encoded (one encoding written to several files).
  static bool SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why);
};

}  // namespace engine

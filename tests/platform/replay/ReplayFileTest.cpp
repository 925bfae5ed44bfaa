// Replay files: what is written reads back; cut, damaged and foreign files are told apart and
// refused; a failed write leaves the file that was there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/replay/ReplayFile.h"

namespace {

namespace fs = std::filesystem;
using engine::ReplayFile;
using Error = engine::ReplayFile::LoadError;

// Builds a small replay in memory and sends it through the two ways in and out: Save and Load on
// disk, Encode and Decode on bytes. The header values are picked so that a lossy round trip shows.
// The result argument marks which save a file came from, as when 100 must survive a failed write
// of 999. Refusals are judged by their error kind, since a cut file and a foreign one must not
// look alike.
ReplayFile Sample(int64_t result) {
  ReplayFile f;
  f.header.build = "test build";
  f.header.scene = "Main";
  // All 64 bits set: a double would round this to 2^64, so it reads back equal only if the header
  // keeps whole 64-bit numbers.
  f.header.random.s[0] = 0xFFFFFFFFFFFFFFFFull;
  f.header.time.time = 12.345678901234;
  f.header.settings = {{"COIN", true, 6000, ""}, {"NAME", false, 0, "dummy"}};
  f.header.info = {{"map", "2"}};
  f.header.frames = 3;
  f.header.result = result;
  f.header.checkpoints = {{60, 1, 0xDEADBEEFCAFEF00Dull}};
  f.inputs = {1, 2, 3, 4};
  f.states = std::vector<uint8_t>(1000, 7);
  return f;
}

struct Folder {
  // The process id keeps test programs running side by side apart. Within one process each Folder
  // has the same path, so only one may live at a time.
  fs::path path = fs::temp_directory_path() / ("wobblix-replayfile-" + std::to_string(::getpid()));
  Folder() { fs::create_directories(path); }
  ~Folder() { fs::remove_all(path); }
};

TEST(ReplayFile, ReadsBackWhatWasWritten) {
  Folder dir;
  // Nobody has made "sub" yet, so Save must create the missing folder itself.
  const std::string path = (dir.path / "sub" / "a.wbx").string();
  std::string why;
  ASSERT_TRUE(Sample(832).Save(path, why)) << why;
  ReplayFile back;
  Error error;
  ASSERT_TRUE(ReplayFile::Load(path, back, error, why)) << why;
  EXPECT_EQ(back.header.result, 832);
  EXPECT_EQ(back.header.random.s[0], 0xFFFFFFFFFFFFFFFFull);
  EXPECT_EQ(back.header.time.time, 12.345678901234);
  EXPECT_EQ(back.header.settings[1].text, "dummy");
  EXPECT_EQ(back.header.checkpoints[0].hash, 0xDEADBEEFCAFEF00Dull);
  EXPECT_EQ(back.inputs, Sample(0).inputs);
  EXPECT_EQ(back.states.size(), 1000u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / "sub"), fs::directory_iterator()), 1);  // no leftovers
}

TEST(ReplayFile, RefusesCutDamagedAndForeignFiles) {
  const std::vector<uint8_t> good = Sample(1).Encode();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    Error error;
  };
  std::vector<uint8_t> flipped = good;
  // The length stays the same, so only a check of the contents can notice this.
  flipped[30] ^= 0x40;  // inside the header's compressed bytes
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  std::vector<uint8_t> newer = good;
  // Byte 8 belongs to the format version, right after the mark. The rest is untouched, yet the
  // answer must be OtherFormat and not Corrupted, so the version is judged before the contents.
  newer[8] = 9;
  std::vector<uint8_t> older = good;
  older[8] = 2;
  const std::string png = "\x89PNG\r\n\x1a\n rest of a picture";
  const Case cases[] = {
      {"empty", {}, Error::Foreign},
      {"a picture", std::vector<uint8_t>(png.begin(), png.end()), Error::Foreign},
      {"cut in the mark", {good.begin(), good.begin() + 5}, Error::Foreign},
      {"cut after the version", {good.begin(), good.begin() + 12}, Error::Truncated},
      {"cut in the last section", {good.begin(), good.end() - 3}, Error::Truncated},
      {"one bit flipped", flipped, Error::Corrupted},
      {"bytes after the end", longer, Error::Corrupted},
      {"a newer format", newer, Error::OtherFormat},
      {"an older format", older, Error::OtherFormat},
  };
  for (const Case& c : cases) {
    ReplayFile out;
    Error error;
    std::string why;
    EXPECT_FALSE(ReplayFile::Decode(c.bytes, out, error, why)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
  }
}

TEST(ReplayFile, AFailedWriteLeavesTheOldFile) {
  Folder dir;
  const std::string path = (dir.path / "best.wbx").string();
  std::string why;
  ASSERT_TRUE(Sample(100).Save(path, why));
  // The temporary file cannot be made: a folder stands where it would go.
  fs::create_directories(path + ".part" + std::to_string(::getpid()));
  // The blocking folder must carry the very name Save gives its temporary file: the target,
  // ".part" and the process id. If that naming changes, this save succeeds and the test fails
  // here.
  EXPECT_FALSE(Sample(999).Save(path, why));
  EXPECT_FALSE(why.empty());
  ReplayFile back;
  Error error;
  ASSERT_TRUE(ReplayFile::Load(path, back, error, why));
  EXPECT_EQ(back.header.result, 100);
  // Unreadable: no such file.
  EXPECT_FALSE(ReplayFile::Load((dir.path / "none.wbx").string(), back, error, why));
  EXPECT_EQ(error, Error::Unreadable);
}

}  // namespace

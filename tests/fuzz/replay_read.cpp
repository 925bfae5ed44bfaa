// Replay files as they come from another player, a damaged disk or a hand-edited header: the
// reader never crashes, and what it accepts the viewer and the verifier can use. An input is
// either a whole replay file, read as `--replay` reads it, or (when it is not a replay file)
// the three sections a file holds, unpacked, so the header, input and state readers are reached
// without first matching a checksum:
//   4 bytes header length, 4 bytes inputs length (little-endian), header JSON, inputs, states.
// What is accepted must hold together: a header written back reads back the same, a file
// encoded from the sections decodes to the same sections, and a frame of the state stream
// looks the same whether it is reached playing forwards or by jumping to it (scrubbing back).
// Seeds: short recordings (`wobblix --headless --autoplay --map 0 --ratio 0.05 --record R.wbx`, and
// the MOTOR BIKE with `--coins 6000 --eject-at 0.1 --ratio 0.05`), whole and as sections with the
// state stream cut after a few frames, and the inputs of earlier findings.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/replay/ByteCoding.h"
#include "platform/replay/InputTrack.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayPlayback.h"

namespace {

using engine::DrawFrame;
using engine::ReplayFile;

// A broken promise is a finding: say which one, then stop as a crash does.
void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "replay_read: %s\n", what);
  std::abort();
}

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// A digest of what a frame shows, bit for bit (a NaN equals itself here).
uint64_t Digest(const DrawFrame& f) {
  uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
  auto real = [&mix](float v) { mix(engine::FloatBits(v)); };
  real(f.unscaledDelta), real(f.scaledDelta), real(f.timeScale), real(f.eye.x), real(f.eye.y);
  real(f.pixelsPerUnit), real(f.background.r), real(f.background.a);
  mix(static_cast<uint64_t>(f.score));
  for (int m : f.marks) mix(static_cast<uint64_t>(m));
  for (const DrawFrame::Sound& s : f.sounds) mix(s.clip.size()), mix(static_cast<uint64_t>(s.channel)), real(s.volume);
  for (const engine::SpriteDraw& d : f.items) {
    mix(reinterpret_cast<uintptr_t>(d.sprite)), mix(static_cast<uint64_t>(d.sortingOrder));
    real(d.position.x), real(d.position.y), real(d.size.x), real(d.size.y), real(d.rotation);
    real(d.pivot.x), real(d.pivot.y), real(d.color.r), real(d.color.g), real(d.color.b), real(d.color.a);
    real(d.uvMin.x), real(d.uvMax.y), real(d.fillAmount);
    mix(static_cast<uint64_t>(d.fill)), mix(d.flipX), mix(d.flipY);
  }
  return h;
}

// As the viewer plays it: every frame forwards, then frames reached by jumping (backwards, and
// far ahead) must show what they showed on the way; the timeline runs forwards.
void Watch(const std::vector<uint8_t>& states) {
  engine::ReplayPlayback playback;
  if (!playback.Open(states)) return;
  const int64_t frames = playback.frames();
  std::vector<uint64_t> forwards(static_cast<size_t>(frames));
  for (int64_t f = 0; f < frames; ++f) forwards[static_cast<size_t>(f)] = Digest(playback.reader().Get(f));
  const int64_t stride = frames / 12 + 1;  // each jump decodes up to a whole frame's run again
  const char* jumped = "a frame reached by jumping differs from the same frame played forwards";
  for (int64_t f = frames - 1; f >= 0; f -= stride)
    Require(Digest(playback.reader().Get(f)) == forwards[static_cast<size_t>(f)], jumped);
  for (int64_t f = 0; f < frames; f += 2 * stride + 121)
    Require(Digest(playback.reader().Get(f)) == forwards[static_cast<size_t>(f)], jumped);
  for (int64_t f = 1; f < frames; ++f)
    Require(playback.TimeOf(f) >= playback.TimeOf(f - 1), "the timeline runs backwards");
  playback.SeekFraction(0.5);
  playback.Step(-3);
  playback.SetSlowMotionAsPlayed(false);
  playback.Play();
  playback.Advance(0.25);
  (void)playback.current();
}

std::string Sections(const ReplayFile& f) { return f.header.ToJson() + '\n' + std::string(f.inputs.begin(), f.inputs.end()) + '\n' + std::string(f.states.begin(), f.states.end()); }

// What a file holds, as the viewer and the verifier read it.
void ReadAll(const ReplayFile& file) {
  engine::ReplayHeader again;
  std::string why;
  Require(engine::ReplayHeader::FromJson(file.header.ToJson(), again, why), "a header written back is refused");
  Require(again.ToJson() == file.header.ToJson(), "a header written back reads back otherwise");
  std::vector<engine::RecordedFrame> recorded;
  (void)engine::ReadInputTrack(file.inputs, file.header.frames, recorded);
  Watch(file.states);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  ReplayFile file;
  ReplayFile::LoadError error;
  std::string why;
  if (ReplayFile::Decode(bytes, file, error, why)) {
    ReadAll(file);
    return 0;
  }
  Require(!why.empty(), "a refused file without a reason");
  if (error != ReplayFile::LoadError::Foreign || size < 8) return 0;

  size_t at = 8;
  const size_t headLength = std::min<size_t>(U32(data), size - at);
  const std::string head(reinterpret_cast<const char*>(data + at), headLength);
  at += headLength;
  const size_t inputsLength = std::min<size_t>(U32(data + 4), size - at);
  file.inputs.assign(data + at, data + at + inputsLength);
  at += inputsLength;
  file.states.assign(data + at, data + size);
  if (!engine::ReplayHeader::FromJson(head, file.header, why)) file.header = engine::ReplayHeader{};

  // Written to a file and read back, the sections come back as they went in.
  ReplayFile back;
  Require(ReplayFile::Decode(file.Encode(), back, error, why), "an encoded file is refused");
  Require(Sections(back) == Sections(file), "an encoded file decodes to other sections");
  ReadAll(back);
  return 0;
}

/*
 * Packs frames of input into a byte stream and unpacks them again. Frame writes a tag, then the
 * step if it changed, the size if there was a resize, and the events; ReadInputTrack takes them
 * back in that order. Both sides remember the last step, so a repeated one is only a bit in the
 * tag.
 */
#include "platform/replay/InputTrack.h"

#include <cstring>

namespace engine {

// A frame's tag: its event count, then a bit for a resize, then a bit for the step repeated.
void InputTrackWriter::Frame(double delta, const std::vector<InputEvent>& events, int resizedWidth, int resizedHeight) {
  const bool same = delta == lastDelta_;
  const bool resized = resizedWidth > 0 && resizedHeight > 0;
  // Three events, a resize and a new step give 3 * 4 + 2 + 0 = 14.
  out_.Unsigned((static_cast<uint64_t>(events.size()) << 2) | (resized ? 2u : 0u) | (same ? 1u : 0u));
  if (!same) out_.Double(delta);
  lastDelta_ = delta;
  if (resized) {
    out_.Unsigned(static_cast<uint64_t>(resizedWidth));
    out_.Unsigned(static_cast<uint64_t>(resizedHeight));
  }
  for (const InputEvent& e : events) {
    out_.Byte(static_cast<uint8_t>(static_cast<uint8_t>(e.kind) | (e.down ? 4 : 0)));
    if (e.kind == InputEvent::Kind::Key) {
      out_.Unsigned(static_cast<uint64_t>(e.key));
    } else {
      out_.Unsigned(FloatBits(e.position.x));
      out_.Unsigned(FloatBits(e.position.y));
    }
  }
  ++frames_;
}

bool ReadInputTrack(const std::vector<uint8_t>& bytes, int64_t frames, std::vector<RecordedFrame>& out) {
  ByteReader in(bytes);
  out.clear();
  // No step is known yet, so a first frame that claims to repeat one fails the range check below.
  double delta = -1;
  while (!in.atEnd()) {
    uint64_t tag = in.Unsigned();
    if (!(tag & 1)) delta = in.Double();
    // Written as a negated range so that NaN is refused too.
    if (in.failed() || !(delta >= 0 && delta < 1e6)) return false;
    RecordedFrame f;
    f.delta = delta;
    if (tag & 2) {
      const uint64_t w = in.Unsigned(), h = in.Unsigned();
      if (in.failed() || w < 1 || h < 1 || w > InputTrackWriter::kMaxSide || h > InputTrackWriter::kMaxSide) return false;
      f.resizedWidth = static_cast<int>(w);
      f.resizedHeight = static_cast<int>(h);
    }
    const uint64_t n = tag >> 2;
    // An event takes at least one byte, so a larger count can only be damage.
    if (n > bytes.size()) return false;
    for (uint64_t i = 0; i < n; ++i) {
      uint8_t b = in.Byte();
      InputEvent e{};
      const uint8_t kind = b & 3;
      // Two bits of kind and one for down are all a writer sets.
      if (b & ~7u) return false;
      e.kind = static_cast<InputEvent::Kind>(kind);
      e.down = (b & 4) != 0;
      if (e.kind == InputEvent::Kind::Key) {
        uint64_t k = in.Unsigned();
        if (k >= static_cast<uint64_t>(KeyCode::Count)) return false;
        e.key = static_cast<KeyCode>(k);
      } else {
        e.key = KeyCode::None;
        e.position.x = FloatFromBits(in.Unsigned());
        e.position.y = FloatFromBits(in.Unsigned());
      }
      f.events.push_back(e);
    }
    if (in.failed()) return false;
    out.push_back(std::move(f));
  }
  // `frames` is a minimum: extra frames are kept and accepted.
  return static_cast<int64_t>(out.size()) >= frames;
}

}  // namespace engine

#pragma once
// The input stream of a replay: for every frame, the clock step the frame loop took (exactly,
// as a double), the window's new size when it changed as the frame began (the game lays out its
// buttons and reads taps by it), and the device events it applied, in order. Equal steps in a
// row (the simulated clock) cost one bit, as does a frame without a resize.
#include <cstdint>
#include <vector>

#include "platform/core/Input.h"
#include "platform/replay/ByteCoding.h"

namespace engine {

struct RecordedFrame {
  double delta = 0;
  int resizedWidth = 0, resizedHeight = 0;  // the window's new size in pixels; 0: unchanged
  std::vector<InputEvent> events;
};

class InputTrackWriter {
 public:
  void Frame(double delta, const std::vector<InputEvent>& events, int resizedWidth = 0, int resizedHeight = 0);
  // The largest window side a stream holds (as a replay's header allows).
  static constexpr int kMaxSide = 1 << 14;
  int64_t frames() const { return frames_; }
  const std::vector<uint8_t>& bytes() const { return out_.bytes(); }
  size_t size() const { return out_.size(); }

 private:
  ByteWriter out_;
  double lastDelta_ = -1;
  int64_t frames_ = 0;
};

// Reads the whole stream; false when it is damaged or holds fewer than `frames` frames.
bool ReadInputTrack(const std::vector<uint8_t>& bytes, int64_t frames, std::vector<RecordedFrame>& out);

}  // namespace engine

#pragma once
// The input stream of a replay: for every frame, the clock step the frame loop took (exactly,
// as a double) and the device events it applied, in order. Equal steps in a row (the simulated
// clock) cost one bit.
#include <cstdint>
#include <vector>

#include "platform/core/Input.h"
#include "platform/replay/ByteCoding.h"

namespace engine {

struct RecordedFrame {
  double delta = 0;
  std::vector<InputEvent> events;
};

class InputTrackWriter {
 public:
  void Frame(double delta, const std::vector<InputEvent>& events);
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

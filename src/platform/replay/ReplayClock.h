#pragma once
// Plays a recording's frames back into the frame loop: each frame gets the recorded clock step,
// the window's recorded resizes and has the recorded input events queued, exactly as they were,
// whatever clock made them. Past the last frame it keeps the last step and queues nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/replay/InputTrack.h"

namespace engine {

class InputState;

class ReplayClock final : public Clock {
 public:
  explicit ReplayClock(std::vector<RecordedFrame> frames) : frames_(std::move(frames)) {}
  // The input the events go to (the engine's, once it exists).
  void Attach(InputState& input) { input_ = &input; }
  // Gives the screen a recorded size, before the frame begins (as the window's own events do).
  std::function<void(int width, int height)> onResize;
  double NextFrameDelta() override;
  bool simulated() const override { return true; }
  int64_t played() const { return next_; }
  int64_t frames() const { return static_cast<int64_t>(frames_.size()); }

 private:
  std::vector<RecordedFrame> frames_;
  InputState* input_ = nullptr;
  int64_t next_ = 0;
};

}  // namespace engine

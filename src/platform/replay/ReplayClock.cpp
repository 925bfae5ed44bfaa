/*
 * Steps through the recorded frames one per call, resizing before the frame's input is queued.
 */
#include "platform/replay/ReplayClock.h"

#include "platform/core/Input.h"

namespace engine {

double ReplayClock::NextFrameDelta() {
  // An empty recording runs at a sixtieth of a second.
  if (next_ >= frames()) return frames_.empty() ? 1.0 / 60.0 : frames_.back().delta;
  const RecordedFrame& f = frames_[static_cast<size_t>(next_++)];
  if (f.resizedWidth > 0 && onResize) onResize(f.resizedWidth, f.resizedHeight);
  if (input_)
    for (const InputEvent& e : f.events) input_->Queue(e);
  return f.delta;
}

}  // namespace engine

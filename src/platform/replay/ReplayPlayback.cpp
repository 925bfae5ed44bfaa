/*
 * Turns a state stream into two tables of frame start times, as played and in game time, and moves
 * a position along the chosen one. Open must succeed first, as the other moves read the table's
 * last entry or the frame count. Position and frame stay in step: moves in time look the frame up,
 * moves by frame look the time up.
 */
#include "platform/replay/ReplayPlayback.h"

#include <algorithm>

namespace engine {

bool ReplayPlayback::Open(const std::vector<uint8_t>& states) {
  if (!reader_.Open(states) || reader_.frames() == 0) return false;
  playedTimes_.assign(1, 0.0);
  gameTimes_.assign(1, 0.0);
  marks_.clear();
  for (int64_t f = 0; f < reader_.frames(); ++f) {
    const DrawFrame& d = reader_.Get(f);
    for (int kind : d.marks) marks_.push_back({f, kind});
    if (f + 1 < reader_.frames()) {
      // A frame shows until the next one's step has passed.
      const DrawFrame& next = reader_.Get(f + 1);
      playedTimes_.push_back(playedTimes_.back() + next.unscaledDelta);
      gameTimes_.push_back(gameTimes_.back() + next.scaledDelta);
    }
  }
  position_ = 0;
  frame_ = 0;
  return true;
}

double ReplayPlayback::duration() const { return Times().back(); }
double ReplayPlayback::TimeOf(int64_t frame) const {
  return Times()[static_cast<size_t>(std::clamp<int64_t>(frame, 0, frames() - 1))];
}

int64_t ReplayPlayback::FrameAt(double seconds) const {
  const auto& t = Times();
  // The last frame that has started by then. With starts 0, 0.5 and 1, asking for 0.5 stops at the
  // entry 1 and gives frame 1; the 1e-9 keeps a rounding error from showing frame 0.
  auto it = std::upper_bound(t.begin(), t.end(), seconds + 1e-9);
  return std::max<int64_t>(0, (it - t.begin()) - 1);
}

void ReplayPlayback::Advance(double realSeconds) {
  if (!playing_) return;
  position_ = std::min(duration(), position_ + realSeconds * speed());
  frame_ = FrameAt(position_);
  if (position_ >= duration()) playing_ = false;
}

void ReplayPlayback::TogglePlay() {
  if (!playing_ && position_ >= duration()) Seek(0);  // play again from the start
  playing_ = !playing_;
}

void ReplayPlayback::Seek(double seconds) {
  position_ = std::clamp(seconds, 0.0, duration());
  frame_ = FrameAt(position_);
}

void ReplayPlayback::SeekFraction(double fraction) { Seek(std::clamp(fraction, 0.0, 1.0) * duration()); }

void ReplayPlayback::Step(int n) {
  playing_ = false;
  // Set directly, not through the time: frames with equal starts (game time standing still) would
  // resolve to the last of them.
  frame_ = std::clamp<int64_t>(frame_ + n, 0, frames() - 1);
  position_ = TimeOf(frame_);
}

void ReplayPlayback::SetSpeedIndex(int index) { speedIndex_ = std::clamp(index, 0, kSpeedCount - 1); }

void ReplayPlayback::SetSlowMotionAsPlayed(bool asPlayed) {
  asPlayed_ = asPlayed;
  position_ = TimeOf(frame_);
}

}  // namespace engine

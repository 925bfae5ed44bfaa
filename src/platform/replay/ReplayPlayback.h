#pragma once
// The viewer's clock over a state stream: a position on the timeline that plays at a chosen
// speed (1/16 to 4), pauses, steps a frame either way and jumps anywhere, backwards too. The
// timeline is the time as played (slow motion is slow) or game time (slow motion removed: the
// slowed moments pass at normal speed); switching keeps the frame. Marks (bone breaks...) sit
// at their times on the timeline.
#include <cstdint>
#include <vector>

#include "platform/replay/DrawTrack.h"

namespace engine {

class ReplayPlayback {
 public:
  static constexpr float kSpeeds[] = {1.0f / 16, 1.0f / 8, 1.0f / 4, 1.0f / 2, 1, 2, 4};
  static constexpr int kSpeedCount = 7;

  struct Mark {
    int64_t frame;
    int kind;
  };

  // Takes the stream; false when it is damaged or empty.
  bool Open(const std::vector<uint8_t>& states);
  DrawTrackReader& reader() { return reader_; }
  int64_t frames() const { return reader_.frames(); }

  void Advance(double realSeconds);  // while playing; stops at the end
  void Play() { playing_ = true; }
  void Pause() { playing_ = false; }
  void TogglePlay();
  bool playing() const { return playing_; }
  void Seek(double seconds);         // on the current timeline, clamped
  void SeekFraction(double fraction);
  void Step(int frames);             // pauses
  int64_t frame() const { return frame_; }
  const DrawFrame& current() { return reader_.Get(frame_); }

  double position() const { return position_; }
  double duration() const;
  double TimeOf(int64_t frame) const;
  float speed() const { return kSpeeds[speedIndex_]; }
  int speedIndex() const { return speedIndex_; }
  void SetSpeedIndex(int index);
  void Faster() { SetSpeedIndex(speedIndex_ + 1); }
  void Slower() { SetSpeedIndex(speedIndex_ - 1); }

  bool slowMotionAsPlayed() const { return asPlayed_; }
  void SetSlowMotionAsPlayed(bool asPlayed);
  const std::vector<Mark>& marks() const { return marks_; }

 private:
  int64_t FrameAt(double seconds) const;
  const std::vector<double>& Times() const { return asPlayed_ ? playedTimes_ : gameTimes_; }
  DrawTrackReader reader_;
  std::vector<double> playedTimes_, gameTimes_;  // when each frame starts showing
  std::vector<Mark> marks_;
  bool asPlayed_ = true;
  bool playing_ = true;
  int speedIndex_ = 4;
  double position_ = 0;
  int64_t frame_ = 0;
};

}  // namespace engine

#pragma once
// The silent output: used headless, in tests, and whenever no sound device opens. It records
// the calls with their frame (the last kKeptCalls at least: a long run without a sound device
// must not grow), and plays each clip for exactly its length on the engine's clock, so "is this
// channel still busy?" has the same answer it would have with a real device.
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

enum class AudioOp { Open, Close, Play, PlayOneShot, Stop, SetGain, SetLoop };
const char* AudioOpName(AudioOp op);

struct AudioCall {
  int64_t frame = 0;
  AudioOp op = AudioOp::Play;
  int channel = -1;
  std::string source;  // the channel's label: the source object's name
  std::string clip;    // Play and PlayOneShot
  float value = 0;     // SetGain: the gain; PlayOneShot: the volume scale
  bool loop = false;   // Play and SetLoop
};
std::string ToString(const AudioCall& call);

class NullAudioBackend final : public AudioBackend {
 public:
  std::string name() const override { return "silent"; }
  void BeginFrame(int64_t frame, double now) override;
  void OpenChannel(int channel, const std::string& label) override;
  void CloseChannel(int channel) override;
  void Play(int channel, const AudioClipPtr& clip, bool loop) override;
  void PlayOneShot(int channel, const AudioClipPtr& clip, float volumeScale) override;
  void Stop(int channel) override;
  void SetGain(int channel, float gain) override;
  void SetLoop(int channel, bool loop) override;
  bool IsPlaying(int channel) const override;

  static constexpr size_t kKeptCalls = 512;
  // The recent calls, oldest first: every call since the last ClearCalls while there were fewer
  // than kKeptCalls, else at least the last kKeptCalls.
  const std::vector<AudioCall>& calls() const { return calls_; }
  int64_t droppedCalls() const { return dropped_; }
  // The calls of one kind, in order.
  std::vector<AudioCall> CallsOf(AudioOp op) const;
  void ClearCalls() { calls_.clear(); }
  double now() const { return now_; }

 private:
  static constexpr double kNever = -std::numeric_limits<double>::infinity();
  static constexpr double kForever = std::numeric_limits<double>::infinity();
  struct Channel {
    std::string label;
    double voiceStart = 0;
    double voiceLength = 0;
    double voiceEnd = kNever;
    std::vector<double> oneShotEnds;
    float gain = 1;
    bool loop = false;
  };
  void Record(AudioOp op, int channel, const std::string& clip = {}, float value = 0, bool loop = false);
  Channel& At(int channel) { return channels_[channel]; }

  std::map<int, Channel> channels_;
  std::vector<AudioCall> calls_;
  int64_t dropped_ = 0;
  int64_t frame_ = 0;
  double now_ = 0;
};

}  // namespace engine

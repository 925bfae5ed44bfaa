#pragma once
// A sound ready to play: mono 16-bit samples at a fixed rate, made once and shared by every
// source that plays it. A clip may be made on demand: its length is known at once, its samples
// are synthesised the first time they are asked for (a silent run never asks). Clips are
// immutable once made, so the mixer may read the samples from its own thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<int16_t> samples, bool seamlessLoop = false);
  // Made by `make` on first use; `make` must give exactly sampleCount samples.
  AudioClip(std::string name, size_t sampleCount, bool seamlessLoop, std::function<std::vector<int16_t>()> make);
  // Converts floats in [-1, 1] (clamped) to 16-bit samples.
  static std::shared_ptr<AudioClip> FromFloats(std::string name, const std::vector<float>& samples,
                                               bool seamlessLoop = false);
  static std::vector<int16_t> ToSamples(const std::vector<float>& samples);

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const;
  int frequency() const { return kSampleRate; }
  int channels() const { return 1; }
  size_t sampleCount() const { return sampleCount_; }
  float length() const { return static_cast<float>(sampleCount_) / kSampleRate; }
  // Largest absolute sample, 0..1.
  float peak() const;
  bool made() const { return !make_; }
  // Made to be looped: the last sample flows into the first without a jump.
  bool seamlessLoop() const { return seamlessLoop_; }

 private:
  void Make() const;

  std::string name_;
  size_t sampleCount_ = 0;
  mutable std::vector<int16_t> samples_;
  mutable float peak_ = 0;
  bool seamlessLoop_ = false;
  mutable std::function<std::vector<int16_t>()> make_;  // until made
  mutable std::once_flag once_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

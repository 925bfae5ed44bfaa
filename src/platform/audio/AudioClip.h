#pragma once
// A sound ready to play: mono 16-bit samples at a fixed rate, made once (synthesised from a
// recipe at start-up) and shared by every source that plays it. Clips are immutable, so the
// mixer may read the samples from its own thread for as long as it holds the clip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<int16_t> samples, bool seamlessLoop = false);
  // Converts floats in [-1, 1] (clamped) to 16-bit samples.
  static std::shared_ptr<AudioClip> FromFloats(std::string name, const std::vector<float>& samples,
                                               bool seamlessLoop = false);

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int frequency() const { return kSampleRate; }
  int channels() const { return 1; }
  size_t sampleCount() const { return samples_.size(); }
  float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }
  // Largest absolute sample, 0..1.
  float peak() const { return peak_; }
  // Made to be looped: the last sample flows into the first without a jump.
  bool seamlessLoop() const { return seamlessLoop_; }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  float peak_ = 0;
  bool seamlessLoop_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

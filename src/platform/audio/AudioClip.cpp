/*
 * Holds a clip's samples, either given at once or produced by a stored function on first use. Both
 * samples() and peak() go through Make, which runs that function under a once-flag, so whichever
 * is asked first pays the cost and concurrent callers wait for the result.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
float PeakOf(const std::vector<int16_t>& samples) {
  int biggest = 0;
  for (int16_t s : samples) biggest = std::max(biggest, std::abs(static_cast<int>(s)));
  return static_cast<float>(biggest) / 32767.0f;
}
}  // namespace

// Fields initialise in the order they are declared, so the size is read before the vector is moved
// away and the peak after samples_ is filled. Keep that order.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, bool seamlessLoop)
    : name_(std::move(name)),
      sampleCount_(samples.size()),
      samples_(std::move(samples)),
      peak_(PeakOf(samples_)),
      seamlessLoop_(seamlessLoop) {}

AudioClip::AudioClip(std::string name, size_t sampleCount, bool seamlessLoop,
                     std::function<std::vector<int16_t>()> make)
    : name_(std::move(name)), sampleCount_(sampleCount), seamlessLoop_(seamlessLoop), make_(std::move(make)) {}

void AudioClip::Make() const {
  // If make_ throws, the flag stays unset and the next caller tries again.
  std::call_once(once_, [this] {
    if (!make_) return;
    samples_ = make_();
    // A short result is padded with silence, a long one cut.
    samples_.resize(sampleCount_);  // the length promised is the length played
    peak_ = PeakOf(samples_);
    make_ = nullptr;
  });
}

const std::vector<int16_t>& AudioClip::samples() const {
  Make();
  return samples_;
}

float AudioClip::peak() const {
  Make();
  return peak_;
}

std::vector<int16_t> AudioClip::ToSamples(const std::vector<float>& samples) {
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    float v = std::clamp(samples[i], -1.0f, 1.0f);
    // Full scale is 32767 both ways, so -1 becomes -32767, and 0.5 rounds to 16384.
    out[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return out;
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, const std::vector<float>& samples,
                                                 bool seamlessLoop) {
  return std::make_shared<AudioClip>(std::move(name), ToSamples(samples), seamlessLoop);
}

}  // namespace engine

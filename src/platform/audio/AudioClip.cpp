#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, bool seamlessLoop)
    : name_(std::move(name)), samples_(std::move(samples)), seamlessLoop_(seamlessLoop) {
  int biggest = 0;
  for (int16_t s : samples_) biggest = std::max(biggest, std::abs(static_cast<int>(s)));
  peak_ = static_cast<float>(biggest) / 32767.0f;
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, const std::vector<float>& samples,
                                                 bool seamlessLoop) {
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    float v = std::clamp(samples[i], -1.0f, 1.0f);
    out[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return std::make_shared<AudioClip>(std::move(name), std::move(out), seamlessLoop);
}

}  // namespace engine

#pragma once
// Renders a SoundRecipe to samples: every note of every layer is a voice (oscillator or noise,
// pitch bend, filter, saturation, envelope) mixed into one buffer that is then scaled to the
// recipe's peak. A looping recipe wraps what rings past its end round to the start, so the
// loop is seamless by construction.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipe.h"

namespace engine {

class SoundSynthesizer {
 public:
  static std::vector<float> Render(const SoundRecipe& recipe);
  static std::shared_ptr<AudioClip> Synthesize(const SoundRecipe& recipe);
  // The same clip, synthesised the first time its samples are asked for.
  static std::shared_ptr<AudioClip> OnDemand(const SoundRecipe& recipe);
  static size_t SampleCount(const SoundRecipe& recipe);
};

}  // namespace engine

/*
 * Renders a recipe to samples by adding up one voice for each frequency of each note, then scaling
 * the mix to the recipe's peak. A voice runs from oscillator or noise through filter and drive to
 * its envelope, and in a loop its tail wraps round to the start. SampleCount fixes the length from
 * the recipe alone, so OnDemand can state a clip's size before any sample exists. The same seed
 * and voice order give the same noise.
 */
#include "platform/audio/SoundSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Shortest edges a voice may have: anything steeper is heard as a click.
constexpr float kMinAttack = 0.0005f;
// EnvelopeAt, RenderVoice and NaturalLength must share this floor, or a voice would be cut before
// its envelope reaches silence.
constexpr float kMinRelease = 0.003f;

// Small, fast and the same everywhere: noise must not depend on the standard library.
class NoiseSource {
 public:
  // Zero is replaced because the shifts and xors in Next would keep a zero state at zero.
  explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state onto -1 to 1.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

// Biquad of the usual cookbook form; coefficients are refreshed as the cutoff sweeps.
class Biquad {
 public:
  void Set(SoundFilter::Type type, float cutoff, float q) {
    // The upper limit is 19845 Hz at 44.1 kHz, below half the sample rate, where the formulas stop
    // working.
    cutoff = std::clamp(cutoff, 10.0f, kRate * 0.45f);
    float w = kTwoPi * cutoff / kRate;
    float cw = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    float b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
      case SoundFilter::Type::LowPass: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = b0; break;
      case SoundFilter::Type::HighPass: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = b0; break;
      case SoundFilter::Type::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;
      case SoundFilter::Type::None: b0 = 1 + alpha; break;
    }
    float a0 = 1 + alpha;
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0;
    a1_ = -2 * cw / a0; a2_ = (1 - alpha) / a0;
  }
  // The past inputs and outputs survive a call to Set, so a sweep changes the cutoff without
  // restarting the filter.
  float Process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x;
    y2_ = y1_; y1_ = y;
    return y;
  }

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Level at t seconds into a note held for held seconds: attack, decay and sustain, then release.
float EnvelopeAt(const SoundEnvelope& e, float t, float held) {
  float attack = std::max(e.attack, kMinAttack);
  auto levelWhileHeld = [&](float time) {
    if (time < attack) return time / attack;
    float d = time - attack;
    // With sustain 0.5 and curve 2, halfway through the decay gives 0.5 + 0.5 * 0.25 = 0.625. A
    // decay of 0 never gets here, so nothing is divided by zero.
    if (d < e.decay) return e.sustain + (1 - e.sustain) * std::pow(1 - d / e.decay, e.curve);
    return e.sustain;
  };
  if (t < held) return levelWhileHeld(t);
  float release = std::max(e.release, kMinRelease);
  float x = (t - held) / release;
  if (x >= 1) return 0;
  // Starts from the level reached at the note's end, so a note released during its attack does not
  // jump.
  return levelWhileHeld(held) * std::pow(1 - x, std::max(1.0f, e.curve));
}

// The phase is in cycles, not radians.
float Oscillator(const SoundLayer& l, float phase) {
  if (!l.partials.empty()) {
    float sum = 0;
    // Uses the phase with its whole cycles: cut to the fraction, a partial of ratio 1.5 would jump
    // at the end of each cycle.
    for (const auto& p : l.partials) sum += p.amplitude * std::sin(kTwoPi * phase * p.ratio);
    return sum;
  }
  float frac = phase - std::floor(phase);
  switch (l.wave) {
    case Waveform::Sine: return std::sin(kTwoPi * frac);
    case Waveform::Triangle: return frac < 0.5f ? 4 * frac - 1 : 3 - 4 * frac;
    case Waveform::Square: return frac < l.duty ? 1.0f : -1.0f;
    case Waveform::Saw: return 2 * frac - 1;
    case Waveform::Noise: return 0;
  }
  return 0;
}

// One voice: a note of a layer at one frequency (noise ignores it), mixed into out.
void RenderVoice(const SoundLayer& layer, const SoundNote& note, float frequency, float secondsPerBeat,
                 uint32_t seed, bool wrap, std::vector<float>& out) {
  const float held = note.length * secondsPerBeat;
  const float release = std::max(layer.envelope.release, kMinRelease);
  const long first = std::lround(note.start * secondsPerBeat * kRate);
  const long count = static_cast<long>(std::ceil((held + release) * kRate));
  const long size = static_cast<long>(out.size());
  // An empty buffer would make the modulo below divide by zero.
  if (size == 0) return;
  NoiseSource noise(seed);
  Biquad filter;
  const bool filtered = layer.filter.type != SoundFilter::Type::None;
  const bool sweeps = filtered && layer.filter.cutoffEnd > 0;
  if (filtered) filter.Set(layer.filter.type, layer.filter.cutoff, layer.filter.resonance);
  // At least one sample long, so progress never divides by zero.
  const float span = std::max(held, 1.0f / kRate);
  // Scales the saturated signal so that an input of 1 still comes out as 1.
  const float driveNorm = layer.drive > 0 ? 1.0f / std::tanh(1 + layer.drive) : 1;
  const float gain = layer.gain * note.gain;
  const bool glides = layer.bend != 0 || layer.vibrato > 0;
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    long at = first + i;
    if (!wrap && at >= size) break;
    float t = static_cast<float>(i) / kRate;
    // Stays at 1 during the release, which keeps the final pitch and cutoff.
    float progress = std::min(t / span, 1.0f);
    float s;
    if (layer.wave == Waveform::Noise && layer.partials.empty()) {
      s = noise.Next();
    } else {
      s = Oscillator(layer, static_cast<float>(phase));
      float f = frequency;
      if (glides) {
        float semitones = layer.bend * progress;
        if (layer.vibrato > 0) semitones += layer.vibrato * std::sin(kTwoPi * layer.vibratoRate * t);
        f *= std::pow(2.0f, semitones / 12.0f);
      }
      // Summing the phase step by step keeps the wave continuous while the pitch changes.
      phase += f / kRate;
      if (phase > 1e6) phase -= std::floor(phase);
    }
    if (filtered) {
      // Every 16th sample is enough for a sweep and spares the trigonometry on the rest. The path
      // is geometric: from 1000 to 4000 Hz, the halfway point is 2000.
      if (sweeps && (i & 15) == 0) {
        float c = layer.filter.cutoff * std::pow(layer.filter.cutoffEnd / layer.filter.cutoff, progress);
        filter.Set(layer.filter.type, c, layer.filter.resonance);
      }
      s = filter.Process(s);
    }
    if (layer.drive > 0) s = std::tanh(s * (1 + layer.drive)) * driveNorm;
    // In a one-second loop of 44100 samples, position 44200 is added at sample 100.
    out[static_cast<size_t>(at % size)] += s * EnvelopeAt(layer.envelope, t, held) * gain;
  }
}

// End of the last release in seconds, for recipes without a fixed length.
float NaturalLength(const SoundRecipe& r) {
  float end = 0;
  for (const auto& l : r.layers)
    for (const auto& n : l.notes)
      end = std::max(end, (n.start + n.length) * r.secondsPerBeat() + std::max(l.envelope.release, kMinRelease));
  return end;
}

}  // namespace

size_t SoundSynthesizer::SampleCount(const SoundRecipe& recipe) {
  float seconds = recipe.length > 0 ? recipe.length : NaturalLength(recipe);
  // At least one sample, so the buffer is never empty.
  return static_cast<size_t>(std::max(1L, std::lround(seconds * kRate)));
}

std::vector<float> SoundSynthesizer::Render(const SoundRecipe& recipe) {
  std::vector<float> out(SampleCount(recipe), 0.0f);
  uint32_t voiceSeed = recipe.seed;
  for (const auto& layer : recipe.layers)
    for (const auto& note : layer.notes) {
      std::vector<float> freqs = note.frequencies.empty() ? std::vector<float>{440} : note.frequencies;
      for (float f : freqs) {
        // Each voice gets its own seed, so two noise voices do not produce the same samples; the
        // unsigned product wraps by design of the type.
        voiceSeed = voiceSeed * 1664525u + 1013904223u;
        RenderVoice(layer, note, f, recipe.secondsPerBeat(), voiceSeed, recipe.loop, out);
      }
    }
  // A loop is left alone, since fading its end would put a dip at the seam.
  if (!recipe.loop) {
    // A note cut short by the clip's length would end on a step: fade the last few ms.
    size_t fade = std::min(out.size(), static_cast<size_t>(kMinRelease * kRate));
    // Counts back from the end: the last sample is multiplied by 0, and the factor rises over 132
    // samples.
    for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
  }
  float biggest = 0;
  for (float s : out) biggest = std::max(biggest, std::abs(s));
  // A silent mix stays silent instead of being divided by zero. Scaling follows the fade so the
  // peak holds for the finished clip.
  if (biggest > 0) {
    float scale = recipe.peak / biggest;
    for (float& s : out) s *= scale;
  }
  return out;
}

std::shared_ptr<AudioClip> SoundSynthesizer::Synthesize(const SoundRecipe& recipe) {
  return AudioClip::FromFloats(recipe.name, Render(recipe), recipe.loop);
}

std::shared_ptr<AudioClip> SoundSynthesizer::OnDemand(const SoundRecipe& recipe) {
  // The lambda holds its own copy of the recipe, so it can run after the caller's is gone.
  return std::make_shared<AudioClip>(recipe.name, SampleCount(recipe), recipe.loop,
                                     [recipe] { return AudioClip::ToSamples(Render(recipe)); });
}

}  // namespace engine

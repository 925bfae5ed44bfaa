#pragma once
// A sound described as data: layers of tones or noise, each shaped by an envelope, a filter and
// a pitch bend, played once or as a row of notes. Recipes live as JSON in content/audio/; the
// synthesiser turns one into an AudioClip. Times in a recipe are in beats of its tempo (60 by
// default, so one beat is one second for effects).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

struct SoundEnvelope {
  float attack = 0.002f;  // seconds to full level
  float decay = 0.1f;     // seconds from full level down to sustain
  float sustain = 0.0f;   // level held while the note lasts
  float release = 0.01f;  // seconds from the level at the note's end down to silence
  float curve = 2.0f;     // 1 = straight line; higher falls faster at first (a punchier decay)
};

struct SoundFilter {
  enum class Type { None, LowPass, HighPass, BandPass };
  Type type = Type::None;
  float cutoff = 1000.0f;     // Hz at the start of each note
  float cutoffEnd = -1.0f;    // Hz at the note's end (negative: no sweep)
  float resonance = 0.707f;   // Q
};

struct SoundNote {
  float start = 0;    // beats
  float length = 0;   // beats the note is held before its release
  std::vector<float> frequencies;  // Hz; several make a chord; ignored by noise
  float gain = 1;
};

struct SoundPartial {
  float ratio = 1;  // multiple of the note's frequency
  float amplitude = 1;
};

struct SoundLayer {
  Waveform wave = Waveform::Sine;
  float gain = 1;
  float duty = 0.5f;  // square waves: fraction of the period spent high
  float bend = 0;     // semitones the pitch glides over each note (negative: downwards)
  float drive = 0;    // soft saturation: 0 clean, a few units gritty
  float vibrato = 0;  // semitones of pitch wobble either way
  float vibratoRate = 6;  // Hz
  std::vector<SoundPartial> partials;  // extra sine partials instead of the plain waveform
  SoundEnvelope envelope;
  SoundFilter filter;
  std::vector<SoundNote> notes;  // every note, repeats already laid out
};

struct SoundRecipe {
  std::string name;
  float peak = 0.8f;      // the finished clip is scaled so its loudest sample has this level
  float tempo = 60;       // beats per minute
  bool loop = false;      // made to repeat: what rings past the end wraps round to the start
  float length = -1;      // seconds; negative: until the last note has died away
  uint32_t seed = 1;      // noise seed (same recipe, same clip)
  std::vector<SoundLayer> layers;

  float secondsPerBeat() const { return 60.0f / tempo; }

  // Reads a recipe from JSON text. On a fault, returns nothing and puts one line naming the
  // source, the field and what was expected in *error.
  static std::optional<SoundRecipe> Parse(const std::string& jsonText, const std::string& sourceName,
                                          std::string* error);
};

// "A4" = 440 Hz; sharps "F#3", flats "Bb5". Returns a negative value for a malformed name.
float NoteFrequency(const std::string& noteName);

}  // namespace engine

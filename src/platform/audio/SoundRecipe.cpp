/*
 * Turns recipe JSON into a SoundRecipe whose notes are fully laid out in beats, so the synthesiser
 * needs no knowledge of chords, sequences or repeats. SoundRecipe::Parse reads the text and hands
 * the root to ParseRecipe, which settles tempo and length before it parses the layers that depend
 * on them. Each helper receives the path of the object it reads, and the first fault throws
 * through all of them with that path, so a recipe is either complete or rejected.
 */
#include "platform/audio/SoundRecipe.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

using json = nlohmann::json;

// Thrown inside the parser only; Parse turns it into the error line.
struct RecipeFault {
  // Full path of the field, such as layers[2].filter.cutoff; empty path parts are left out.
  std::string field;
  std::string expected;
};

[[noreturn]] void Fail(const std::string& field, const std::string& expected) {
  throw RecipeFault{field, expected};
}

// Rejects unknown keys, so a misspelt optional field is reported instead of silently taking its
// default. It also establishes that obj is an object, which the lookups after it rely on.
void CheckKeys(const json& obj, const std::string& path, std::initializer_list<const char*> allowed) {
  if (!obj.is_object()) Fail(path.empty() ? "(top)" : path, "an object");
  for (const auto& [key, value] : obj.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) Fail(path.empty() ? key : path + "." + key, "no such field (a typo?)");
  }
}

// An empty path means the top level: "peak" stays "peak", while "layers[0]" and "gain" give
// "layers[0].gain".
std::string Join(const std::string& path, const char* key) {
  return path.empty() ? std::string(key) : path + "." + key;
}

// A nullopt fallback marks the field as required. A fallback is returned as it is, without the
// range check.
float Number(const json& obj, const std::string& path, const char* key, std::optional<float> fallback,
             float min, float max) {
  if (!obj.contains(key)) {
    // Fail does not return, so the dereference below is reached only with a fallback present.
    if (!fallback) Fail(Join(path, key), "a number (required)");
    return *fallback;
  }
  const json& v = obj.at(key);
  if (!v.is_number()) Fail(Join(path, key), "a number");
  double d = v.get<double>();
  // Written as a negated test so that NaN fails as well.
  if (!(d >= min && d <= max)) {
    std::ostringstream s;
    s << "a number from " << min << " to " << max;
    Fail(Join(path, key), s.str());
  }
  return static_cast<float>(d);
}

// Accepts 440 or "A4" for the same pitch. A number out of range, a malformed name and a value of
// another type all fall through to the one error at the end.
float Pitch(const json& v, const std::string& field) {
  if (v.is_number()) {
    double hz = v.get<double>();
    if (hz > 0 && hz < 20000) return static_cast<float>(hz);
  } else if (v.is_string()) {
    float hz = NoteFrequency(v.get<std::string>());
    if (hz > 0) return hz;
  }
  Fail(field, "a pitch: Hz from 0 to 20000 or a note name such as \"A4\", \"F#3\", \"Bb5\"");
}

// The defaults of a fresh SoundEnvelope serve as fallbacks, so they are defined only in the
// struct.
SoundEnvelope ParseEnvelope(const json& obj, const std::string& path) {
  CheckKeys(obj, path, {"attack", "decay", "sustain", "release", "curve"});
  SoundEnvelope e;
  e.attack = Number(obj, path, "attack", e.attack, 0, 30);
  e.decay = Number(obj, path, "decay", e.decay, 0, 30);
  e.sustain = Number(obj, path, "sustain", e.sustain, 0, 1);
  e.release = Number(obj, path, "release", e.release, 0, 30);
  e.curve = Number(obj, path, "curve", e.curve, 0.2f, 20);
  return e;
}

SoundFilter ParseFilter(const json& obj, const std::string& path) {
  CheckKeys(obj, path, {"type", "cutoff", "cutoffEnd", "resonance"});
  SoundFilter f;
  if (!obj.contains("type") || !obj.at("type").is_string())
    Fail(Join(path, "type"), "\"lowpass\", \"highpass\" or \"bandpass\"");
  std::string t = obj.at("type").get<std::string>();
  if (t == "lowpass") f.type = SoundFilter::Type::LowPass;
  else if (t == "highpass") f.type = SoundFilter::Type::HighPass;
  else if (t == "bandpass") f.type = SoundFilter::Type::BandPass;
  else Fail(Join(path, "type"), "\"lowpass\", \"highpass\" or \"bandpass\"");
  // The only number a filter must give; the sweep end and resonance have fallbacks.
  f.cutoff = Number(obj, path, "cutoff", std::nullopt, 10, 20000);
  f.cutoffEnd = Number(obj, path, "cutoffEnd", -1.0f, -1, 20000);
  // Negative means no sweep, so the range above has to start at -1. This closes the gap it leaves:
  // -1 and 10 pass, 5 does not.
  if (f.cutoffEnd >= 0 && f.cutoffEnd < 10) Fail(Join(path, "cutoffEnd"), "a number from 10 to 20000");
  f.resonance = Number(obj, path, "resonance", f.resonance, 0.1f, 30);
  return f;
}

Waveform ParseWave(const json& obj, const std::string& path) {
  const char* expected = "\"sine\", \"triangle\", \"square\", \"saw\" or \"noise\"";
  if (!obj.contains("wave") || !obj.at("wave").is_string()) Fail(Join(path, "wave"), expected);
  std::string w = obj.at("wave").get<std::string>();
  if (w == "sine") return Waveform::Sine;
  if (w == "triangle") return Waveform::Triangle;
  if (w == "square") return Waveform::Square;
  if (w == "saw") return Waveform::Saw;
  if (w == "noise") return Waveform::Noise;
  Fail(Join(path, "wave"), expected);
}

// Offsets are semitones from the root: [0, 4, 7] on 440 Hz gives about 440, 554 and 659 Hz.
// Without a chord the result is the root alone.
std::vector<float> Chord(float root, const json& layer, const std::string& path) {
  std::vector<float> out{root};
  if (!layer.contains("chord")) return out;
  const json& c = layer.at("chord");
  if (!c.is_array() || c.empty()) Fail(Join(path, "chord"), "a list of semitone offsets");
  // The list replaces the root, so a chord that should contain it must include 0.
  out.clear();
  for (const auto& o : c) {
    if (!o.is_number()) Fail(Join(path, "chord"), "a list of semitone offsets");
    out.push_back(root * std::pow(2.0f, o.get<float>() / 12.0f));
  }
  return out;
}

// "C5:0.5 E5 r:1 C4+E4+G4:2": notes one after another, lengths in beats (default 1),
// "r" a rest, "+" a chord.
std::vector<SoundNote> ParseSequence(const std::string& text, float start, float gate,
                                     const std::string& field) {
  std::vector<SoundNote> notes;
  std::istringstream in(text);
  std::string token;
  // Running position in beats; each token, rests included, moves it on by its full length.
  float at = start;
  while (in >> token) {
    std::string pitches = token;
    float length = 1;
    if (auto colon = token.find(':'); colon != std::string::npos) {
      pitches = token.substr(0, colon);
      std::string len = token.substr(colon + 1);
      char* end = nullptr;
      length = std::strtof(len.c_str(), &end);
      // strtof stops at the first character it cannot use, so "C5:0.5x" leaves end on the x and
      // fails. The negated comparison catches zero, negative lengths and NaN.
      if (len.empty() || *end != '\0' || !(length > 0))
        Fail(field, "notes written NOTE:BEATS with a positive length (at \"" + token + "\")");
    }
    // A rest adds no note; it only advances the position below.
    if (pitches != "r") {
      SoundNote n;
      n.start = at;
      // The gate shortens how long the note is held, not the step to the next. With a gate of
      // 0.85, "C5:0.5 E5" holds C5 for 0.425 beats and still starts E5 at 0.5.
      n.length = length * gate;
      std::istringstream parts(pitches);
      std::string one;
      while (std::getline(parts, one, '+')) {
        float hz = NoteFrequency(one);
        if (hz <= 0) Fail(field, "note names such as C5, F#3, Bb4 or r for a rest (at \"" + token + "\")");
        n.frequencies.push_back(hz);
      }
      notes.push_back(std::move(n));
    }
    at += length;
  }
  // A text of rests alone ends up here too.
  if (notes.empty()) Fail(field, "at least one note");
  return notes;
}

// Builds the notes in one of two ways, from a sequence or from pitch, duration and hits, and then
// copies them along the clip if repeat is given. clipBeats is negative when the recipe sets no
// length.
SoundLayer ParseLayer(const json& obj, const std::string& path, float clipBeats) {
  CheckKeys(obj, path, {"wave", "gain", "duty", "bend", "drive", "vibrato", "vibratoRate", "partials", "envelope", "filter",
                        "pitch", "chord", "start", "duration", "hits", "sequence", "gate", "repeat"});
  SoundLayer l;
  l.wave = ParseWave(obj, path);
  l.gain = Number(obj, path, "gain", 1.0f, 0, 10);
  l.duty = Number(obj, path, "duty", 0.5f, 0.05f, 0.95f);
  l.bend = Number(obj, path, "bend", 0.0f, -96, 96);
  l.drive = Number(obj, path, "drive", 0.0f, 0, 50);
  l.vibrato = Number(obj, path, "vibrato", 0.0f, 0, 24);
  l.vibratoRate = Number(obj, path, "vibratoRate", 6.0f, 0.1f, 100);
  if (obj.contains("partials")) {
    const json& p = obj.at("partials");
    if (!p.is_array() || p.empty()) Fail(Join(path, "partials"), "a list of [ratio, amplitude] pairs");
    for (const auto& pair : p) {
      // The order of the tests matters: the size is known to be 2 before the elements are indexed,
      // and both are known to be numbers before they are read.
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number() ||
          pair[0].get<float>() <= 0)
        Fail(Join(path, "partials"), "a list of [ratio, amplitude] pairs with positive ratios");
      l.partials.push_back({pair[0].get<float>(), pair[1].get<float>()});
    }
  }
  if (obj.contains("envelope")) l.envelope = ParseEnvelope(obj.at("envelope"), Join(path, "envelope"));
  if (obj.contains("filter")) l.filter = ParseFilter(obj.at("filter"), Join(path, "filter"));

  float start = Number(obj, path, "start", 0.0f, 0, 100000);
  bool sequence = obj.contains("sequence");
  if (sequence) {
    // A sequence carries its own pitches, lengths and start times, so the fields that would set
    // them again are refused.
    if (obj.contains("hits") || obj.contains("pitch") || obj.contains("duration"))
      Fail(path, "either \"sequence\" or \"pitch\"/\"duration\"/\"hits\", not both");
    if (!obj.at("sequence").is_string()) Fail(Join(path, "sequence"), "a string of notes");
    float gate = Number(obj, path, "gate", 0.85f, 0.05f, 1.0f);
    l.notes = ParseSequence(obj.at("sequence").get<std::string>(), start, gate, Join(path, "sequence"));
    if (obj.contains("chord")) Fail(Join(path, "chord"), "no chord on a sequence (write C4+E4+G4)");
  } else {
    // Noise needs no pitch. The 440 still gives its note one frequency, and the synthesiser
    // renders one voice for each.
    float root = 440;
    if (l.wave != Waveform::Noise) {
      if (!obj.contains("pitch")) Fail(Join(path, "pitch"), "a pitch (required for a tone)");
      root = Pitch(obj.at("pitch"), Join(path, "pitch"));
    }
    std::vector<float> freqs = Chord(root, obj, path);
    float duration = Number(obj, path, "duration", std::nullopt, 0.0005f, 100000);
    std::vector<float> starts{start};
    if (obj.contains("hits")) {
      const json& h = obj.at("hits");
      if (!h.is_array() || h.empty()) Fail(Join(path, "hits"), "a list of start times in beats");
      starts.clear();
      for (const auto& t : h) {
        if (!t.is_number() || t.get<float>() < 0) Fail(Join(path, "hits"), "a list of start times >= 0");
        // Hits count from the layer's start: start 2 with hits [0, 0.5] gives notes at 2 and 2.5.
        starts.push_back(start + t.get<float>());
      }
    }
    for (float s : starts) l.notes.push_back(SoundNote{s, duration, freqs, 1});
  }

  if (obj.contains("repeat")) {
    float every = Number(obj, path, "repeat", std::nullopt, 0.01f, 100000);
    // Without a clip length the copies would have no end to stop at.
    if (clipBeats <= 0) Fail(Join(path, "repeat"), "a clip length (\"beats\" or \"length\") to fill");
    // Copied first, because the loop appends to l.notes and could move the elements it is reading.
    std::vector<SoundNote> pattern = l.notes;
    // In a 4-beat clip with repeat 1, copies go at offsets 1, 2 and 3. The small margin stops
    // rounding from adding one at the very end.
    for (float offset = every; offset < clipBeats - 1e-4f; offset += every)
      for (SoundNote n : pattern) {
        n.start += offset;
        // A late note in the pattern can pass the end even when its offset does not: one at 1.5
        // with offset 3 lands on 4.5 and is dropped.
        if (n.start < clipBeats - 1e-4f) l.notes.push_back(n);
      }
  }
  return l;
}

// The order of reading matters: the name comes before the seed derived from it, the tempo before
// beats are turned into seconds, and the length before the layers.
SoundRecipe ParseRecipe(const json& root) {
  CheckKeys(root, "", {"name", "peak", "tempo", "beats", "length", "loop", "seed", "layers"});
  SoundRecipe r;
  if (!root.contains("name") || !root.at("name").is_string() || root.at("name").get<std::string>().empty())
    Fail("name", "a non-empty string");
  r.name = root.at("name").get<std::string>();
  r.peak = Number(root, "", "peak", std::nullopt, 0.01f, 1.0f);
  r.tempo = Number(root, "", "tempo", 60.0f, 20, 400);
  if (root.contains("loop")) {
    if (!root.at("loop").is_boolean()) Fail("loop", "true or false");
    r.loop = root.at("loop").get<bool>();
  }
  if (root.contains("beats") && root.contains("length")) Fail("beats", "either \"beats\" or \"length\"");
  // At tempo 120 a beat lasts 0.5 s, so 8 beats become 4 s.
  if (root.contains("beats")) r.length = Number(root, "", "beats", std::nullopt, 0.01f, 10000) * r.secondsPerBeat();
  if (root.contains("length")) r.length = Number(root, "", "length", std::nullopt, 0.001f, 600);
  // The length is still -1 if neither field was given.
  if (r.loop && r.length <= 0) Fail("beats", "the loop's length in beats (required for a loop)");
  if (root.contains("seed")) {
    if (!root.at("seed").is_number_unsigned()) Fail("seed", "a non-negative integer");
    r.seed = root.at("seed").get<uint32_t>();
  } else {
    // The or with 1 keeps the derived seed from being zero.
    r.seed = static_cast<uint32_t>(std::hash<std::string>{}(r.name)) | 1u;
  }
  if (!root.contains("layers") || !root.at("layers").is_array() || root.at("layers").empty())
    Fail("layers", "a non-empty list of layers");
  // Back into beats, the unit of the notes; -1 tells ParseLayer that the clip has no fixed length.
  float clipBeats = r.length > 0 ? r.length / r.secondsPerBeat() : -1;
  const json& layers = root.at("layers");
  for (size_t i = 0; i < layers.size(); ++i)
    r.layers.push_back(ParseLayer(layers[i], "layers[" + std::to_string(i) + "]", clipBeats));
  return r;
}

}  // namespace

// Reads a letter, an optional # or b, then an octave that may be negative. Octaves begin at C,
// which is why A and B have the highest semitones in the table.
float NoteFrequency(const std::string& name) {
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2) return -1;
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return -1;
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  // The semitone may leave the range 0 to 11 without harm, as the note number simply carries over:
  // Cb4 comes out as B3, and B#4 as C5.
  if (name[i] == '#') { ++semitone; ++i; }
  else if (name[i] == 'b') { --semitone; ++i; }
  if (i >= name.size()) return -1;
  int octave = 0;
  bool negative = false;
  if (name[i] == '-') { negative = true; ++i; }
  if (i >= name.size()) return -1;
  for (; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    octave = octave * 10 + (name[i] - '0');
    // Tested inside the loop, so a long run of digits is refused before the int can overflow.
    if (octave > 10) return -1;
  }
  if (negative) octave = -octave;
  // A4 gives 12 * 5 + 9 = 69, the reference note at 440 Hz; C4 gives 60, about 261.6 Hz.
  int midi = 12 * (octave + 1) + semitone;
  return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

std::optional<SoundRecipe> SoundRecipe::Parse(const std::string& jsonText, const std::string& sourceName,
                                              std::string* error) {
  // The last argument turns exceptions off, so bad syntax comes back as a discarded value.
  json root = json::parse(jsonText, nullptr, false);
  if (root.is_discarded()) {
    if (error) *error = sourceName + ": not valid JSON";
    return std::nullopt;
  }
  try {
    return ParseRecipe(root);
  } catch (const RecipeFault& f) {
    // Reads, for example, "boom.json: layers[0].gain: expected a number from 0 to 10". On success
    // *error is left untouched.
    if (error) *error = sourceName + ": " + f.field + ": expected " + f.expected;
    return std::nullopt;
  }
}

}  // namespace engine

// Recipes are content: a fault names the file, the field and what was expected.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/SoundRecipe.h"

using namespace engine;

namespace {

// Each recipe should be refused with a message that starts with the file name given to Parse,
// followed by the path of the field, with layers counted from 0.
TEST(SoundRecipe, FaultsNameTheFieldAndWhatWasExpected) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"name": "x", "peak": 0.5, "layers": [{"wave": "sine", "pitch": 440}]})",
       "x.json: layers[0].duration: expected a number (required)"},
      {R"({"name": "x", "peak": 2, "layers": []})", "x.json: peak: expected a number from 0.01 to 1"},
      {R"({"name": "x", "peak": 0.5, "layers": [{"wave": "sine", "pitch": "H4", "duration": 1}]})",
       "x.json: layers[0].pitch: expected a pitch"},
      {R"({"name": "x", "peak": 0.5, "layers": [{"wave": "noise", "duration": 1, "envelope": {"atack": 0}}]})",
       "x.json: layers[0].envelope.atack: expected no such field (a typo?)"},
      {R"({"name": "x", "peak": 0.5, "layers": [{"wave": "square", "sequence": "C4:1 D4:x"}]})",
       "x.json: layers[0].sequence: expected notes written NOTE:BEATS"},
      {R"({"name": "x", "peak": 0.5, "loop": true, "layers": [{"wave": "sine", "pitch": 1, "duration": 1}]})",
       "x.json: beats: expected the loop's length in beats"},
      {R"({"name": "x", "peak": 0.5, "layers": [{"wave": "sine", "pitch": 9, "duration": 1, "repeat": 2}]})",
       "x.json: layers[0].repeat: expected a clip length"},
      {"{not json", "x.json: not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Fresh for each case, so a message left by an earlier recipe can't satisfy a later one.
    std::string error;
    EXPECT_FALSE(SoundRecipe::Parse(c.json, "x.json", &error));
    // Only the start of the message is compared, so whatever detail follows the expected words is
    // free to change.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
  }
}

TEST(SoundRecipe, SequencesLayOutNotesChordsRestsAndRepeats) {
  std::string error;
  auto r = SoundRecipe::Parse(R"({"name": "m", "peak": 0.4, "tempo": 120, "beats": 8, "loop": true,
      "layers": [{"wave": "square", "gate": 0.5, "repeat": 4, "sequence": "C4:0.5 r:0.5 C4+E4+G4:2 A4"}]})",
                              "m.json", &error);
  ASSERT_TRUE(r) << error;
  // A beat lasts 60 / 120 = 0.5 s, so 8 beats give 4 seconds. The clip length is in seconds, while
  // the note starts and lengths below are in beats.
  EXPECT_FLOAT_EQ(r->length, 4.0f) << "8 beats at 120 per minute";
  const auto& notes = r->layers[0].notes;
  // The pattern yields three notes, as the rest only moves time on and the chord counts as one
  // note. Repeating every 4 beats fits it twice into 8, making six.
  ASSERT_EQ(notes.size(), 6u);
  EXPECT_FLOAT_EQ(notes[1].start, 1.0f);
  EXPECT_FLOAT_EQ(notes[1].length, 1.0f) << "held for half its two beats";
  EXPECT_EQ(notes[1].frequencies.size(), 3u);
  // 0.5 for C4, 0.5 for the rest and 2 for the chord put A4 at beat 3. The gate shortens how long
  // a note sounds, not when the next one starts.
  EXPECT_FLOAT_EQ(notes[2].start, 3.0f);
  EXPECT_FLOAT_EQ(notes[5].start, 7.0f) << "the pattern repeated after 4 beats";
}

TEST(SoundRecipe, NoteNames) {
  EXPECT_FLOAT_EQ(NoteFrequency("A4"), 440.0f);
  // C4 lies nine semitones below A4: 440 * 2^(-9/12) = 261.63.
  EXPECT_NEAR(NoteFrequency("C4"), 261.63f, 0.01f);
  EXPECT_NEAR(NoteFrequency("F#3"), 185.0f, 0.01f);
  EXPECT_FLOAT_EQ(NoteFrequency("Bb5"), NoteFrequency("A#5"));
  // A name that can't be read gives a negative frequency rather than an error, so callers have to
  // test the sign.
  for (const char* bad : {"", "A", "H4", "C#", "Cx4", "C99"}) EXPECT_LT(NoteFrequency(bad), 0) << bad;
}

}  // namespace

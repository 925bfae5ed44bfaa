// The game's own clips, synthesised from content/audio: each has a sensible length and level,
// music sits below the effects, and the music loops join without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundSynthesizer.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {

const AudioClipLibrary& GameClips() {
  static AudioClipLibrary* library = [] {
    auto* l = new AudioClipLibrary;
    EXPECT_TRUE(l->LoadDirectory(AudioClipLibrary::DefaultFolder()));
    return l;
  }();
  return *library;
}

float Sample(const AudioClip& c, size_t i) { return c.samples()[i] / 32767.0f; }

// The largest step between neighbouring samples within `span` samples of index `at`
// (going round the loop), leaving out the step from at-1 to at itself.
float LargestStepNear(const AudioClip& c, size_t at, size_t span) {
  size_t n = c.sampleCount();
  float biggest = 0;
  for (size_t k = 1; k <= span; ++k) {
    size_t after = (at + k) % n, before = (at + n - k) % n;
    biggest = std::max(biggest, std::abs(Sample(c, after) - Sample(c, (after + n - 1) % n)));
    biggest = std::max(biggest, std::abs(Sample(c, before) - Sample(c, (before + n - 1) % n)));
  }
  return biggest;
}

struct Expected {
  const char* name;
  float minSeconds, maxSeconds;
};

const Expected kEffects[] = {
    {"body_thud_1", 0.1f, 0.4f},  {"body_thud_2", 0.1f, 0.4f},    {"body_thud_3", 0.1f, 0.4f},
    {"bone_crack_1", 0.03f, 0.15f}, {"bone_crack_2", 0.03f, 0.15f}, {"bone_crack_3", 0.03f, 0.15f},
    {"metal_crunch_1", 0.2f, 0.6f}, {"metal_crunch_2", 0.2f, 0.6f}, {"blast", 0.8f, 2.0f},
    {"firework", 1.0f, 2.0f},       {"bounce", 0.2f, 0.6f},         {"success_jingle", 0.4f, 1.2f},
    {"menu_blip", 0.02f, 0.1f},
};
const Expected kMusic[] = {{"music_game", 10, 30}, {"music_results", 10, 30}};

TEST(SynthesizedClips, EveryEffectHasASensibleLengthAndLevel) {
  for (const auto& want : kEffects) {
    SCOPED_TRACE(want.name);
    AudioClipPtr clip = GameClips().Get(want.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->length(), want.minSeconds);
    EXPECT_LE(clip->length(), want.maxSeconds);
    EXPECT_GE(clip->peak(), 0.6f) << "punchy, not timid";
    EXPECT_LE(clip->peak(), 0.95f) << "headroom left for overlaps";
    EXPECT_FALSE(clip->seamlessLoop());
    // Dry: the sound is over by the end, it does not stop on a step.
    EXPECT_LT(std::abs(Sample(*clip, clip->sampleCount() - 1)), 0.01f);
  }
}

TEST(SynthesizedClips, MusicLoopsAreLongSitBelowTheEffectsAndJoinWithoutAClick) {
  float quietestEffect = 1;
  for (const auto& e : kEffects) quietestEffect = std::min(quietestEffect, GameClips().Get(e.name)->peak());
  for (const auto& want : kMusic) {
    SCOPED_TRACE(want.name);
    AudioClipPtr clip = GameClips().Get(want.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->seamlessLoop());
    EXPECT_GE(clip->length(), want.minSeconds);
    EXPECT_LE(clip->length(), want.maxSeconds);
    EXPECT_GT(clip->peak(), 0.2f);
    EXPECT_LE(clip->peak(), quietestEffect * 0.6f) << "music mixed below the effects";
    // The jump from the last sample back to the first is no bigger than the music's own
    // steps around it (5 ms either side): a click would stand out.
    size_t n = clip->sampleCount();
    float seam = std::abs(Sample(*clip, 0) - Sample(*clip, n - 1));
    float around = LargestStepNear(*clip, 0, AudioClip::kSampleRate / 200);
    EXPECT_LE(seam, std::max(around, 0.002f)) << "seam " << seam << ", steps around it " << around;
  }
}

TEST(SynthesizedClips, EachClipPlaysThroughTheRecorderForItsLength) {
  Engine e;
  auto* audio = e.AddSystem<AudioSystem>();
  auto* src = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  for (const std::string& name : GameClips().names()) {
    SCOPED_TRACE(name);
    AudioClipPtr clip = GameClips().Get(name);
    src->PlayOneShot(clip);
    int frames = 0;
    while (src->isPlaying() && frames < 3600) {
      e.RunFrame();
      ++frames;
    }
    EXPECT_NEAR(frames / 60.0, clip->length(), 1.0 / 60 + 1e-6);
    EXPECT_EQ(audio->recorder()->calls().back().clip, name);
  }
}

TEST(SynthesizedClips, ASilentRunSynthesisesNothingAndALaterPlayGetsTheSameSound) {
  // The recorder plays every clip for its length without a single sample being made.
  AudioClipLibrary library;
  ASSERT_TRUE(library.LoadDirectory(AudioClipLibrary::DefaultFolder()));
  Engine e;
  e.AddSystem<AudioSystem>();
  auto* src = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  for (const std::string& name : library.names()) {
    src->PlayOneShot(library.Get(name));
    e.RunFrames(2);
    EXPECT_FALSE(library.Get(name)->made()) << name;
  }
  for (std::string name : {"metal_crunch_1", "music_game"}) {
    SCOPED_TRACE(name);
    AudioClipPtr lazy = library.Get(name);
    ASSERT_TRUE(lazy);
    std::ifstream in(AudioClipLibrary::DefaultFolder() + "/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto recipe = SoundRecipe::Parse(text.str(), name, &error);
    ASSERT_TRUE(recipe) << error;
    AudioClipPtr eager = SoundSynthesizer::Synthesize(*recipe);
    EXPECT_EQ(lazy->sampleCount(), eager->sampleCount());
    EXPECT_EQ(lazy->samples(), eager->samples());
    EXPECT_FLOAT_EQ(lazy->peak(), eager->peak());
    EXPECT_TRUE(lazy->made());
  }
}

TEST(SynthesizedClips, ALoopWrapsWhatRingsPastItsEndRoundToTheStart) {
  // One long note that is still sounding when the loop ends: cut off, the seam would jump.
  SoundRecipe r;
  r.name = "wrap";
  r.peak = 0.5f;
  r.loop = true;
  r.length = 0.5f;
  SoundLayer l;
  l.wave = Waveform::Sine;
  l.envelope = {0.01f, 0.0f, 1.0f, 0.2f, 1.0f};
  l.notes.push_back({0.3f, 0.35f, {220.0f}, 1});
  r.layers.push_back(l);
  auto looped = SoundSynthesizer::Synthesize(r);
  size_t n = looped->sampleCount();
  EXPECT_EQ(n, static_cast<size_t>(AudioClip::kSampleRate / 2));
  EXPECT_LE(std::abs(Sample(*looped, 0) - Sample(*looped, n - 1)), LargestStepNear(*looped, 0, 200));
  EXPECT_GT(std::abs(Sample(*looped, n / 10 + 25)), 0.1f) << "the tail sounds at the start";
}

TEST(SynthesizedClips, SameRecipeSameSamples) {
  AudioClipLibrary again;
  ASSERT_TRUE(again.LoadDirectory(AudioClipLibrary::DefaultFolder()));
  EXPECT_EQ(again.Get("metal_crunch_1")->samples(), GameClips().Get("metal_crunch_1")->samples());
}

}  // namespace

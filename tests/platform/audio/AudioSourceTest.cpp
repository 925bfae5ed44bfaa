// What game code sees of a sound channel: calls recorded with frame, channel and clip; busy
// channels tested with isPlaying on the simulated clock; settings reaching what already plays.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {

// Every sample has the same level of 0.5, since these tests depend on a clip's length and name and
// not on its sound. The cast drops any fraction of a sample.
AudioClipPtr Clip(const char* name, float seconds) {
  return AudioClip::FromFloats(name, std::vector<float>(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0.5f));
}

// Member order matters here: the engine is built first, then the audio system is added to it, then
// the reference to its recorder is bound. Source() takes no engine argument, so the objects it
// creates rely on this one already existing.
struct AudioFixture : ::testing::Test {
  Engine e;
  AudioSystem* audio = e.AddSystem<AudioSystem>();
  NullAudioBackend& rec = *audio->recorder();
  AudioSource* Source(const char* name) { return GameObject::Create(name)->AddComponent<AudioSource>(); }
  // A quarter of a second is 15 frames at 60 fps.
  AudioClipPtr hit = Clip("hit", 0.25f);
  AudioClipPtr music = Clip("music", 2.0f);
};

// Turns calls into text so that one vector comparison checks frame, channel, source, operation and
// value together, and a failure prints the whole record.
std::vector<std::string> Lines(const std::vector<AudioCall>& calls) {
  std::vector<std::string> out;
  for (const auto& c : calls) out.push_back(ToString(c));
  return out;
}

TEST_F(AudioFixture, CallsAreRecordedWithFrameChannelAndClip) {
  AudioSource* ch0 = Source("Channel0");
  AudioSource* ch1 = Source("Channel1");
  // The frame number is a running count: 3 frames here, 1 after the first one-shot and 1 after
  // ClearCalls make 5 at the play that is checked.
  e.RunFrames(3);
  ch1->PlayOneShot(hit, 0.5f);
  e.RunFrame();
  ch0->clip = music;
  ch0->Play();
  ch0->Stop();

  // Drops the opens and the earlier plays, so the count of one below covers just the next
  // one-shot. The frame count carries on regardless.
  rec.ClearCalls();
  e.RunFrame();
  ch1->PlayOneShot(hit);
  auto plays = rec.CallsOf(AudioOp::PlayOneShot);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].frame, 5);
  EXPECT_EQ(plays[0].channel, ch1->channel());
  EXPECT_EQ(plays[0].source, "Channel1");
  EXPECT_EQ(plays[0].clip, "hit");
  EXPECT_NE(ch0->channel(), ch1->channel());
}

TEST_F(AudioFixture, FullRecordReadsInOrder) {
  AudioSource* src = Source("Bomb");
  // The source was made before any frame ran, so its Open carries frame 0. This step moves the
  // count to 1, where Play is recorded at once.
  e.RunFrame();
  src->clip = hit;
  src->Play();
  src->volume = 0.6f;
  e.RunFrame();
  src->Stop();
  std::vector<std::string> expected = {
      "frame 0 channel 0 (Bomb) Open",
      "frame 1 channel 0 (Bomb) Play hit once",
      "frame 2 channel 0 (Bomb) SetGain 0.6",  // sent at the end of the next frame
      "frame 2 channel 0 (Bomb) Stop",
  };
  EXPECT_EQ(Lines(rec.calls()), expected);
}

TEST_F(AudioFixture, BusyChannelDropsTheNextHitUntilTheClipHasPlayed) {
  AudioSource* channel0 = Source("Channel0");
  // Asks isPlaying before playing, as game code does, so a hit on a busy channel is never sent and
  // leaves no entry in the record.
  auto hitIfFree = [&] {
    if (!channel0->isPlaying()) channel0->PlayOneShot(hit);
  };
  e.RunFrame();
  hitIfFree();
  EXPECT_TRUE(channel0->isPlaying());
  e.RunFrames(5);
  hitIfFree();  // dropped: the first hit still sounds
  // The hit began at frame 1 and this reaches frame 15. 14 / 60 = 0.233 s, still under the clip's
  // 0.25 s.
  e.RunFrames(9);
  EXPECT_TRUE(channel0->isPlaying()) << "14 frames in, a quarter-second clip still plays";
  // Two frames rather than one, so the check falls 16 frames in (0.267 s) and not on the exact
  // 15-frame boundary. The channel is then free and the next hit lands at frame 17.
  e.RunFrames(2);
  EXPECT_FALSE(channel0->isPlaying());
  hitIfFree();
  auto plays = rec.CallsOf(AudioOp::PlayOneShot);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].frame, 1);
  EXPECT_EQ(plays[1].frame, 17);
}

TEST_F(AudioFixture, OneShotsLayerOverTheVoiceAndStopSilencesBoth) {
  AudioSource* src = Source("Channel2");
  src->clip = hit;
  src->Play();
  e.RunFrames(10);
  src->PlayOneShot(music);  // plays over the voice
  // At frame 20 the 15-frame voice is over, but the 120-frame one-shot is only 10 frames in, so
  // isPlaying can be true only because of the one-shot.
  e.RunFrames(10);
  EXPECT_TRUE(src->isPlaying()) << "the voice ended, the one-shot has not";
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioFixture, LoopSetRightAfterPlayKeepsTheVoiceGoing) {
  AudioSource* src = Source("MenuMusic");
  src->clip = hit;
  src->Play();
  src->loop = true;  // the menu plays its music, then sets it to loop
  // 120 frames are 2 seconds, or eight passes of the quarter-second clip; without the loop it
  // would have ended after 15 frames.
  e.RunFrames(120);
  EXPECT_TRUE(src->isPlaying());
  src->loop = false;  // finishes the pass it is in
  // One pass lasts 15 frames, so 20 are enough for whichever pass was under way to finish.
  e.RunFrames(20);
  EXPECT_FALSE(src->isPlaying());
  // One call for switching the loop on and one for switching it off; the frames in between send no
  // repeats.
  EXPECT_EQ(rec.CallsOf(AudioOp::SetLoop).size(), 2u);
}

TEST_F(AudioFixture, MuteAndVolumeReachThePlayingChannelAtTheEndOfTheFrame) {
  AudioSource* src = Source("Music");
  src->clip = music;
  src->loop = true;
  src->Play();
  src->mute = true;
  EXPECT_TRUE(rec.CallsOf(AudioOp::SetGain).empty());
  e.RunFrame();
  src->mute = false;
  // Unmuting and changing the volume in the same frame reach the channel as a single SetGain of
  // 0.25, which is why two gains are expected and not three.
  src->volume = 0.25f;
  e.RunFrame();
  e.RunFrame();  // nothing changed: nothing sent
  auto gains = rec.CallsOf(AudioOp::SetGain);
  ASSERT_EQ(gains.size(), 2u);
  EXPECT_EQ(gains[0].value, 0.0f);
  EXPECT_EQ(gains[1].value, 0.25f);
  EXPECT_TRUE(src->isPlaying()) << "a muted source still plays";
}

TEST_F(AudioFixture, DeactivatingStopsAndDestroyingClosesTheChannel) {
  AudioSource* src = Source("Effect");
  src->PlayOneShot(music);
  src->gameObject().SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  src->PlayOneShot(hit);  // refused while inactive
  EXPECT_EQ(rec.CallsOf(AudioOp::PlayOneShot).size(), 1u);
  // Read before Destroy, because the source may not be touched once the frame below has carried
  // out the destruction.
  int channel = src->channel();
  Object::Destroy(&src->gameObject());
  e.RunFrame();
  auto closes = rec.CallsOf(AudioOp::Close);
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].channel, channel);
  EXPECT_EQ(Source("Next")->channel(), channel) << "a freed channel is reused";
}

// No audio system is added by hand: using a source brings one into being, and its recorder holds
// the play.
TEST(AudioSystemTest, SourceWithoutAnAudioSystemGetsTheSilentOne) {
  Engine e;
  auto* src = GameObject::Create("Lonely")->AddComponent<AudioSource>();
  src->PlayOneShot(Clip("blip", 0.05f));
  ASSERT_NE(e.GetSystem<AudioSystem>(), nullptr);
  EXPECT_EQ(e.GetSystem<AudioSystem>()->recorder()->CallsOf(AudioOp::PlayOneShot).size(), 1u);
}

}  // namespace

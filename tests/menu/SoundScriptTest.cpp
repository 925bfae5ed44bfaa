// The game scene's sound: one channel per effect family, the firework and success jingle laid
// over channel 2, the two music tracks, and silence when the player muted sound.
#include <gtest/gtest.h>

#include <vector>

#include "menu/SoundScript.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

using namespace engine;
using game::SoundScript;

namespace {

// Every sample has the same level, so what matters to the tests is the name, which Started
// reports, and the length, which decides how long a channel stays busy: at 60 frames a second a
// 0.1 s clip fills 6 frames.
AudioClipPtr Clip(const char* name, float seconds) {
  return AudioClip::FromFloats(name, std::vector<float>(size_t(seconds * AudioClip::kSampleRate), 0.3f));
}

class SoundScriptTest : public ::testing::Test {
 protected:
  // Each test calls this first, since the pointers below stay null until the scene is built. A
  // setting of 1 means muted and 0 means on. Both are stored before the scene loads, so the script
  // finds them already in place when it starts.
  void Build(int soundSetting, int musicSetting = 0) {
    Prefs::SetInt("SOUND", soundSetting);
    Prefs::SetInt("MUSIC", musicSetting);
    audio = e.AddSystem<AudioSystem>();
    e.RegisterScene("Main", [this](Scene&) {
      GameObject* root = GameObject::Create("Sound");
      for (int i = 0; i < 4; ++i)
        channels[i] = GameObject::Create("channel" + std::to_string(i), root)->AddComponent<AudioSource>();
      bg = GameObject::Create("music", root)->AddComponent<AudioSource>();
      bg->clip = Clip("game_loop", 2.0f);
      bg->loop = true;
      finish = GameObject::Create("results music", root)->AddComponent<AudioSource>();
      finish->clip = Clip("results_loop", 2.0f);
      // The script's clips and sources are filled in after AddComponent returns, so it cannot use
      // them while it is being constructed.
      sound = root->AddComponent<SoundScript>();
      sound->clipBodyHit = {Clip("hit0", 0.1f), Clip("hit1", 0.1f), Clip("hit2", 0.1f)};
      sound->clipBoneBreak = {Clip("bone0", 0.1f), Clip("bone1", 0.1f), Clip("bone2", 0.1f)};
      sound->clipBeakVehicle = {Clip("crunch0", 0.3f), Clip("crunch1", 0.3f)};
      sound->clipFireWork = Clip("firework", 1.0f);
      sound->SuccesSound = Clip("success", 0.5f);
      sound->PaddingSound = Clip("boing", 0.2f);
      for (int i = 0; i < 4; ++i) sound->ads[i] = channels[i];
      sound->adBG = bg;
      sound->adBGFinish = finish;
    });
    e.LoadSceneNow("Main");
    e.RunFrame();
  }
  NullAudioBackend& rec() { return *audio->recorder(); }
  // The clips started on one source, in order.
  std::vector<std::string> Started(AudioSource* source) {
    // Matching goes by the source's channel and takes both kinds of start, so a one-shot laid over
    // a playing clip is listed beside it.
    std::vector<std::string> out;
    for (const AudioCall& c : rec().calls())
      if ((c.op == AudioOp::PlayOneShot || c.op == AudioOp::Play) && c.channel == source->channel())
        out.push_back(c.clip);
    return out;
  }

  Engine e;
  AudioSystem* audio = nullptr;
  SoundScript* sound = nullptr;
  AudioSource* channels[4] = {};
  AudioSource* bg = nullptr;
  AudioSource* finish = nullptr;
};

}  // namespace

TEST_F(SoundScriptTest, EachFamilyKeepsToItsChannelAndDropsSoundsWhileBusy) {
  Build(0);
  ASSERT_EQ(SoundScript::Instance.get(), sound);
  sound->_PlayClipHitBody();
  sound->_PlayClipHitBody();  // the first still plays: dropped, not queued
  sound->_PlayClipBoneBreak();
  sound->_playClipBreakVehicle();
  sound->PaddingSoundCall();
  EXPECT_EQ(Started(channels[0]).size(), 1u);
  // Any of hit0, hit1 and hit2 will do, so only the family's prefix is compared.
  EXPECT_EQ(Started(channels[0])[0].substr(0, 3), "hit");
  EXPECT_EQ(Started(channels[1])[0].substr(0, 4), "bone");
  EXPECT_EQ(Started(channels[2])[0].substr(0, 6), "crunch");
  EXPECT_EQ(Started(channels[3]), std::vector<std::string>{"boing"});

  e.RunFrames(12);  // 0.2 s: the hit is over
  sound->_PlayClipHitBody();
  EXPECT_EQ(Started(channels[0]).size(), 2u);
}

TEST_F(SoundScriptTest, FireworkAndSuccessPlayOverChannelTwoWhichStaysQuieter) {
  Build(0);
  sound->_playClipBreakVehicle();
  sound->playClip_fireWork();
  sound->SuccessSoundCallBack();
  // No frame has run since the 0.3 s crunch began, so the channel is still busy here; unlike a
  // second hit, these two clips are not dropped.
  std::vector<std::string> started = Started(channels[2]);
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[1], "firework");
  EXPECT_EQ(started[2], "success");
  EXPECT_FLOAT_EQ(channels[2]->volume, 0.6f);
}

TEST_F(SoundScriptTest, MusicSwitchesBetweenTheGameAndResultsTracks) {
  Build(0);
  sound->PlayMusicMain();
  e.RunFrame();
  EXPECT_TRUE(bg->isPlaying());
  sound->PlayMusicFinish();
  e.RunFrame();
  // Nobody has called PlayMusicMainStop yet: starting the results track is itself what stops the
  // game track.
  EXPECT_FALSE(bg->isPlaying());
  EXPECT_TRUE(finish->isPlaying());
  sound->PlayMusicFinishStop();
  sound->PlayMusicMainStop();
  e.RunFrame();
  EXPECT_FALSE(finish->isPlaying());
  EXPECT_FALSE(bg->isPlaying());
}

TEST_F(SoundScriptTest, MutedSoundPlaysNothingAtAllMusicIncluded) {
  // The music setting stays on, so the silence of both tracks below comes from the sound setting
  // alone.
  Build(1, 0);
  EXPECT_TRUE(sound->muteSound);
  sound->_PlayClipHitBody();
  sound->_PlayClipBoneBreak();
  sound->_playClipBreakVehicle();
  sound->playClip_fireWork();
  sound->PaddingSoundCall();
  sound->SuccessSoundCallBack();
  sound->PlayMusicMain();
  sound->PlayMusicFinish();
  e.RunFrame();
  EXPECT_TRUE(rec().CallsOf(AudioOp::Play).empty());
  EXPECT_TRUE(rec().CallsOf(AudioOp::PlayOneShot).empty());
  // The same three channel 2 calls leave the volume at 0.6 when sound is on; muted, they do not
  // touch it.
  EXPECT_FLOAT_EQ(channels[2]->volume, 1.0f);
}

TEST_F(SoundScriptTest, MutedMusicSilencesTheTracksButNotTheEffects) {
  Build(0, 1);
  // Muted music is a flag on the two music sources alone, so the effect channels keep starting
  // clips.
  EXPECT_TRUE(bg->mute);
  EXPECT_TRUE(finish->mute);
  EXPECT_FALSE(channels[0]->mute);
  sound->_PlayClipHitBody();
  EXPECT_EQ(Started(channels[0]).size(), 1u);
}

/*
 * Plays the game scene's effects and switches between its two music tracks, after reading both
 * mute settings in Awake. Effect families go through PlayFamily, which picks a random clip and
 * skips a busy channel; firework and success go through PlayOver, which does not wait.
 * PlayMusicMain and PlayMusicFinish each stop the other track before starting their own.
 */
#include "menu/SoundScript.h"

#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"

namespace game {

engine::Ref<SoundScript> SoundScript::Instance;

SoundScript::SoundScript() {
  RegisterOperation("_PlayClipHitBody", [this] { _PlayClipHitBody(); });
  RegisterOperation("_PlayClipBoneBreak", [this] { _PlayClipBoneBreak(); });
  RegisterOperation("_playClipBreakVehicle", [this] { _playClipBreakVehicle(); });
  RegisterOperation("playClip_fireWork", [this] { playClip_fireWork(); });
  RegisterOperation("PaddingSoundCall", [this] { PaddingSoundCall(); });
  RegisterOperation("SuccessSoundCallBack", [this] { SuccessSoundCallBack(); });
}

void SoundScript::Awake() {
  Instance = this;
  // Both settings are read only here, so a later change to the stored values does not reach this
  // instance.
  muteMusic = engine::Prefs::GetInt("MUSIC", 0) != 0;
  muteSound = engine::Prefs::GetInt("SOUND", 0) != 0;
  engine::Debug::Log(muteSound ? "True" : "False");
  // The menu mutes its music sources by this setting; the game's two tracks follow it too.
  for (auto* track : {&adBG, &adBGFinish})
    if (*track) (*track)->mute = muteMusic;
}

// The array size N sets the random range, so families of one, two or three clips share this code.
template <size_t N>
void SoundScript::PlayFamily(size_t channel, const std::array<engine::AudioClipPtr, N>& clips) {
  if (muteSound) return;
  const auto& source = ads[channel];
  // A request on a busy channel is dropped, not queued. Channel 2 is shared, so a firework still
  // playing also holds back a breakage sound.
  if (!source || source->isPlaying()) return;
  const engine::AudioClipPtr& clip = clips[static_cast<size_t>(engine::Random::Range(0, int(N)))];
  if (clip) source->PlayOneShot(clip);
}

// There is no busy check, so success can sound over a firework on channel 2.
void SoundScript::PlayOver(size_t channel, const engine::AudioClipPtr& clip) {
  if (muteSound || !ads[channel] || !clip) return;
  ads[channel]->PlayOneShot(clip);
}

void SoundScript::_PlayClipHitBody() { PlayFamily(0, clipBodyHit); }
void SoundScript::_PlayClipBoneBreak() { PlayFamily(1, clipBoneBreak); }
void SoundScript::_playClipBreakVehicle() { PlayFamily(2, clipBeakVehicle); }
// Wrapping the single clip in an array gives the pad sound the same busy-channel rule as the
// families.
void SoundScript::PaddingSoundCall() { PlayFamily(3, std::array<engine::AudioClipPtr, 1>{PaddingSound}); }

void SoundScript::playClip_fireWork() {
  if (muteSound) return;
  // Channel 2 stays at this volume for the rest of the scene, breakage and success included.
  if (ads[2]) ads[2]->volume = 0.6f;
  PlayOver(2, clipFireWork);
}

void SoundScript::SuccessSoundCallBack() { PlayOver(2, SuccesSound); }

void SoundScript::PlayMusicMain() {
  // This tests the sound setting, not the music one: with only music muted the track still starts,
  // but with its mute flag set by Awake.
  if (muteSound) return;
  if (adBGFinish) adBGFinish->Stop();
  if (adBG) adBG->Play();
}

void SoundScript::PlayMusicMainStop() {
  if (muteSound) return;
  if (adBG && adBG->isPlaying()) adBG->Stop();
}

void SoundScript::PlayMusicFinish() {
  if (muteSound) return;
  if (adBG) adBG->Stop();
  if (adBGFinish) adBGFinish->Play();
}

void SoundScript::PlayMusicFinishStop() {
  if (muteSound) return;
  if (adBGFinish) adBGFinish->Stop();
}

}  // namespace game

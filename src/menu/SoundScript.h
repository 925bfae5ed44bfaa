#pragma once
// The game scene's sound: hit, bone, breakage, pad, firework and success effects on four
// channels, and the two music tracks. Each effect family owns a channel and a new sound of a
// family is dropped while the last one still plays, so rapid collisions never stack up.
// Everything is silent when the player has muted sound; muted music silences the two tracks.
#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class SoundScript : public engine::Component {
 public:
  static engine::Ref<SoundScript> Instance;  // published when created

  bool muteSound = false;  // read from "SOUND" when created
  bool muteMusic = false;  // read from "MUSIC" when created

  std::array<engine::AudioClipPtr, 3> clipBodyHit;
  std::array<engine::AudioClipPtr, 3> clipBoneBreak;
  std::array<engine::AudioClipPtr, 2> clipBeakVehicle;
  engine::AudioClipPtr clipFireWork;
  engine::AudioClipPtr SuccesSound;
  engine::AudioClipPtr PaddingSound;

  // Effect channels: 0 body hits, 1 bone breaks, 2 vehicle breakage, firework and success,
  // 3 bounce pads.
  std::array<engine::Ref<engine::AudioSource>, 4> ads;
  engine::Ref<engine::AudioSource> adBG;        // in-game music
  engine::Ref<engine::AudioSource> adBGFinish;  // results music

  SoundScript();
  void Awake() override;

  void _PlayClipHitBody();
  void _PlayClipBoneBreak();
  void _playClipBreakVehicle();
  void playClip_fireWork();
  void PaddingSoundCall();
  void SuccessSoundCallBack();
  void PlayMusicMain();
  void PlayMusicMainStop();
  void PlayMusicFinish();
  void PlayMusicFinishStop();

 private:
  // Plays one of the clips on the channel unless the channel is still busy.
  template <size_t N>
  void PlayFamily(size_t channel, const std::array<engine::AudioClipPtr, N>& clips);
  void PlayOver(size_t channel, const engine::AudioClipPtr& clip);
};

}  // namespace game

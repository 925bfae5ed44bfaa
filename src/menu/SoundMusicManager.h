#pragma once
// The start menu's sound: owns the player's two settings (music muted, sound muted) and applies
// them to every audio source of the scene, plays the menu music and the menu's one-shot effects.
// Sources take their roles from the order the scene lists them in: 0 the menu music, 1-3 and
// 5-6 effects, 7 the intro's blast. Sources tagged "MUSIC" follow the music setting, every
// other source the sound setting.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class ButtonTwoSprite;

class SoundMusicManager : public engine::Component {
 public:
  static constexpr int kSourceCount = 8;

  bool muteSound = false;
  bool muteMusic = false;
  std::vector<engine::Ref<ButtonTwoSprite>> btns;  // entry 1 is the sound switch
  std::vector<engine::Ref<engine::AudioSource>> ads;
  engine::AudioClipPtr AnimateSound, AnimateSoundEnd, SuccessSound, Camera, UnlockMap, Bomb;
  engine::AudioClipPtr MusicSound;  // the clip source 0 holds

  SoundMusicManager();
  void Awake() override;

  void MuteSound();
  void MuteMusic();
  void ChangeMuteAll();
  void AnimateSoundCall();
  void AnimateSoundCallEnd();
  void SuccessSoundCall();
  void CameraSound();
  void Unlockmap();
  void Explosion();
  void TurnoffExplosion();

 private:
  void PlayOnce(size_t source, const engine::AudioClipPtr& clip);
  void ShowSoundButton();  // and the music button
};

}  // namespace game

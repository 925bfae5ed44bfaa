/*
 * Gathers the scene's audio sources in Awake, loads the two mute settings, and applies them to the
 * sources and the switch buttons. Each toggle flips one flag, stores it, then applies both
 * settings again and refreshes both buttons. Effects go through PlayOnce, which picks a source by
 * its position in ads, so the order of that list decides which source plays what.
 */
#include "menu/SoundMusicManager.h"

#include "menu/ButtonTwoSprite.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

SoundMusicManager::SoundMusicManager() {
  RegisterOperation("MuteSound", [this] { MuteSound(); });
  RegisterOperation("MuteMusic", [this] { MuteMusic(); });
  RegisterOperation("AnimateSoundCall", [this] { AnimateSoundCall(); });
  RegisterOperation("AnimateSoundCallEnd", [this] { AnimateSoundCallEnd(); });
  RegisterOperation("SuccessSoundCall", [this] { SuccessSoundCall(); });
  RegisterOperation("CameraSound", [this] { CameraSound(); });
  RegisterOperation("Unlockmap", [this] { Unlockmap(); });
  RegisterOperation("Explosion", [this] { Explosion(); });
  RegisterOperation("TurnoffExplosion", [this] { TurnoffExplosion(); });
}

void SoundMusicManager::Awake() {
  ads.clear();
  for (engine::AudioSource* s : engine::FindObjectsOfType<engine::AudioSource>()) ads.emplace_back(s);
  // A shortage is only logged: the code that uses a source checks the list's size first, so an
  // effect without its source is skipped.
  if (ads.size() < size_t(kSourceCount))
    engine::Debug::Log("SoundMusicManager: the menu needs eight audio sources, it has " +
                       std::to_string(ads.size()));
  // The stored values say muted, not on, so 1 means silent; ShowSoundButton inverts them for the
  // switches.
  muteMusic = engine::Prefs::GetInt("MUSIC") != 0;
  muteSound = engine::Prefs::GetInt("SOUND") != 0;
  ShowSoundButton();
  // Applied before the music starts below, so a source tagged MUSIC is already muted when the
  // player has turned music off.
  ChangeMuteAll();
  // The menu music starts only here: switching sound back on later waits for the next visit.
  if (!muteSound && !ads.empty() && ads[0] && !ads[0]->isPlaying()) {
    ads[0]->Play();
    ads[0]->loop = true;
  }
}

// Entry 1 is the sound switch; entry 0, the music switch, shows its on and off looks too.
void SoundMusicManager::ShowSoundButton() {
  if (btns.size() > 1 && btns[1]) btns[1]->_Status(!muteSound);
  if (!btns.empty() && btns[0]) btns[0]->_Status(!muteMusic);
}

void SoundMusicManager::MuteSound() {
  muteSound = !muteSound;
  engine::Prefs::SetInt("SOUND", muteSound ? 1 : 0);
  engine::Prefs::Save();
  ChangeMuteAll();
  ShowSoundButton();
}

void SoundMusicManager::MuteMusic() {
  muteMusic = !muteMusic;
  engine::Prefs::SetInt("MUSIC", muteMusic ? 1 : 0);
  engine::Prefs::Save();
  ChangeMuteAll();
  ShowSoundButton();
}

// Only the mute field changes here; no source is stopped or restarted.
void SoundMusicManager::ChangeMuteAll() {
  for (const auto& source : ads)
    if (source) source->mute = source->gameObject().CompareTag("MUSIC") ? muteMusic : muteSound;
}

void SoundMusicManager::PlayOnce(size_t source, const engine::AudioClipPtr& clip) {
  if (muteSound || source >= ads.size() || !ads[source]) return;
  ads[source]->PlayOneShot(clip);
}

void SoundMusicManager::AnimateSoundCall() { PlayOnce(1, AnimateSound); }
void SoundMusicManager::AnimateSoundCallEnd() { PlayOnce(2, AnimateSoundEnd); }
void SoundMusicManager::SuccessSoundCall() { PlayOnce(3, SuccessSound); }
void SoundMusicManager::CameraSound() { PlayOnce(5, Camera); }
void SoundMusicManager::Unlockmap() { PlayOnce(6, UnlockMap); }
void SoundMusicManager::Explosion() { PlayOnce(7, Bomb); }

void SoundMusicManager::TurnoffExplosion() {
  // Stops the source that Explosion plays on. The sound setting is not tested, so a blast begun
  // before muting can still be stopped.
  if (ads.size() > 7 && ads[7]) ads[7]->Stop();
}

}  // namespace game

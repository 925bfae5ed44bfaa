/*
 * Reacts to collisions: the first one latches play, starts the particles and, while
 * StartManager::click is 0, the blast with its timed stop.
 */
#include "menu/CheckIntro.h"

#include "menu/PanelAnimator.h"
#include "menu/SoundMusicManager.h"
#include "menu/StartManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collision2D.h"

namespace game {

// Invoke looks the method up by this name, so both strings must match.
CheckIntro::CheckIntro() { RegisterOperation("turnoffbombsound", [this] { turnoffbombsound(); }); }

void CheckIntro::OnCollisionEnter2D(const engine::Collision2D&) {
  if (!play) {
    play = true;
    if (pars) pars->Play();
    if (StartManager::click == 0) {
      if (auto* sound = engine::FindObjectOfType<SoundMusicManager>()) sound->Explosion();
      Invoke("turnoffbombsound", kBlastSeconds);
    }
  }
  if (auto* panel = engine::FindObjectOfType<PanelAnimator>()) panel->show();
}

void CheckIntro::turnoffbombsound() {
  if (auto* sound = engine::FindObjectOfType<SoundMusicManager>()) sound->TurnoffExplosion();
}

}  // namespace game

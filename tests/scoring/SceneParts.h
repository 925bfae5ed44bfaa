#pragma once
// Pieces that the scoring tests' scenes build alike: the fireworks, the in-game sound on silent
// looping clips, and the score manager's six result lines.
#include <string>
#include <vector>

#include "hazards/FireworkScript.h"
#include "menu/SoundScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "scoring/ScoreManager.h"

namespace scoring_test {

inline game::FireworkScript* AddFirework() {
  using namespace engine;
  GameObject* fx = GameObject::Create("Firework");
  auto* firework = fx->AddComponent<game::FireworkScript>();
  firework->fireWork = GameObject::Create("Sparks", fx)->AddComponent<ParticleSystem>();
  firework->FireworkObj = fx;
  return firework;
}

// Four effect channels, the music and the results music, both on a one-second loop.
inline game::SoundScript* AddSound() {
  using namespace engine;
  GameObject* audio = GameObject::Create("Sound");
  auto* sound = audio->AddComponent<game::SoundScript>();
  for (int i = 0; i < 4; ++i)
    sound->ads[i] = GameObject::Create("ch" + std::to_string(i), audio)->AddComponent<AudioSource>();
  auto loop = AudioClip::FromFloats("loop", std::vector<float>(AudioClip::kSampleRate, 0.2f), true);
  sound->adBG = GameObject::Create("music", audio)->AddComponent<AudioSource>();
  sound->adBG->clip = loop;
  sound->adBGFinish = GameObject::Create("results music", audio)->AddComponent<AudioSource>();
  sound->adBGFinish->clip = loop;
  return sound;
}

// Coins on line 0, then damage, air time, bones, flips, vehicle parts.
inline void SetResultLines(game::ScoreManager& score) {
  score.CoinEarned = {0, 0, 0};
  score.DamageScore = {0, 0, 1};
  score.AirTimeScore = {100, 0, 2};
  score.BoneBreakingScore = {50, 0, 3};
  score.FlipScore = {200, 0, 4};
  score.VehicleBreakingScore = {150, 0, 5};
}

}  // namespace scoring_test

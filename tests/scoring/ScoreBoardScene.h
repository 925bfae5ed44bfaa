/*
 * Builds a scene by hand with just enough wired together to score a game and read the results. The
 * constructor registers Build as "Main", loads it and runs one frame, so a test finds the members
 * filled in. Build creates the objects first and then links them through the HUD and the score
 * manager. There is no widget system, mission or pause panel here; tests that press buttons use
 * FlowScene.
 */
#pragma once
// A small game scene for the score board and the HUD: the six result lines, the score texts,
// the coin counter, the countdown, the eject button, the fireworks and the in-game sound.
#include <string>

#include "SceneParts.h"
#include "hazards/FireworkScript.h"
#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "launch/PlayerControlManager.h"
#include "menu/SoundScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/ui/Text.h"
#include "scoring/GUIManager.h"
#include "scoring/ScoreEndGame.h"
#include "scoring/ScoreManager.h"

namespace scoring_test {

using namespace engine;

inline Text* AddText(const char* name, GameObject* parent) {
  return GameObject::Create(name, parent)->AddComponent<Text>();
}

struct ScoreBoardScene {
  Engine e;
  game::ScoreManager* score = nullptr;
  game::GUIManager* hud = nullptr;
  game::ScoreEndGame* panel = nullptr;
  game::PlayerControlManager* control = nullptr;
  game::FireworkScript* firework = nullptr;
  game::SoundScript* sound = nullptr;
  Text* txtScore = nullptr;
  Text* txtBest = nullptr;
  Text* txtCoin = nullptr;
  Text* txtCountdown = nullptr;
  Text* lines[6] = {};
  GameObject* panelUIGPL = nullptr;
  GameObject* eject = nullptr;

  // The map number is static state, so it is set before the scene loads and each scene overwrites
  // what the last one left.
  explicit ScoreBoardScene(int map = 0) {
    game::BadLogic::nameMap = map;
    e.AddSystem<AudioSystem>();
    e.AddSystem<ParticleUpdateSystem>();
    e.SetExecutionOrder<game::GUIManager>(-10);
    // The builder captures this, so the object must stay at its address while the scene can still
    // be loaded.
    e.RegisterScene("Main", [this](Scene&) { Build(); });
    e.LoadSceneNow("Main");
    e.RunFrame();
  }

  void Build() {
    GameObject* canvas = GameObject::Create("Canvas");
    txtScore = AddText("Score", canvas);
    txtBest = AddText("Best", canvas);
    txtCoin = AddText("Coins", canvas);
    txtCountdown = AddText("Countdown", canvas);
    panelUIGPL = GameObject::Create("PanelUIGPL", canvas);
    eject = GameObject::Create("Eject", canvas);

    GameObject* results = GameObject::Create("Results", canvas);
    panel = results->AddComponent<game::ScoreEndGame>();
    // The order matters: SetResultLines refers to these texts by index, so coins land on lines[0],
    // damage on lines[1] and vehicle parts on lines[5].
    for (int i = 0; i < 6; ++i) {
      lines[i] = AddText(("Line" + std::to_string(i)).c_str(), results);
      panel->TEXTS.emplace_back(lines[i]);
    }

    firework = AddFirework();
    sound = AddSound();
    sound->clipFireWork = AudioClip::FromFloats("firework", std::vector<float>(4410, 0.2f));

    control = GameObject::Create("Control")->AddComponent<game::PlayerControlManager>();

    hud = canvas->AddComponent<game::GUIManager>();
    hud->panelUIGPL = panelUIGPL;
    hud->txtCountdown = txtCountdown;
    hud->ControlManager = control;
    hud->goBtnEject = eject;
    hud->txtCoinmain = txtCoin;
    hud->scoreEndGame = panel;
    hud->fireWork = firework;

    // The score manager and the HUD must share one results panel, since one fills in its lines and
    // the other handles the end of the game.
    score = GameObject::Create("Score")->AddComponent<game::ScoreManager>();
    score->_scoreUI = panel;
    score->txtScore = txtScore;
    score->txtBestScore = txtBest;
    SetResultLines(*score);
  }
};


}  // namespace scoring_test

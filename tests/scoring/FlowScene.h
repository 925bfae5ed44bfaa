#pragma once
// The game scene "Main" as the game flow sees it, built with the flow's own panels: the HUD
// texts, the launch controller's buttons, the score board, the results panel, the pause panel,
// the mission banner, the advertising wrapper, the long-lived managers and the in-game sound,
// on scripted advertising and game services; and the start menu "Home". Headless, with the
// null renderer and the widget system, so tests press the buttons as a player would.
#include <string>
#include <vector>

#include "SceneParts.h"
#include "content/HomeScene.h"
#include "content/LongLivedManagers.h"
#include "content/HudPanelsBuilder.h"
#include "hazards/FireworkScript.h"
#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "launch/PlayerControlManager.h"
#include "menu/DataManager.h"
#include "menu/SoundScript.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeGameService.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WidgetPointer.h"
#include "rewards/DailyEvent.h"
#include "scoring/GUIManager.h"
#include "scoring/MissionControl.h"
#include "scoring/MissionManager.h"
#include "scoring/ScoreEndGame.h"
#include "scoring/ScoreManager.h"
#include "services/AdsController.h"
#include "services/LeaderboardController.h"
#include "support/GameWideValues.h"

namespace flowtest {

using namespace engine;

// Static game state back to a fresh install, with an empty store in memory.
inline void FreshRun() {
  Prefs::OpenInMemory();
  support::ResetGameWideValues();
  game::BadLogic::playing = false;
  game::ScoreEndGame::checkDoubleCoins = 0;
  game::LeaderboardController::achievementRequests.clear();
}

struct FlowScene {
  Engine e;
  FakeAdService* ads = nullptr;
  FakeGameService* games = nullptr;
  std::vector<std::string> log;

  game::GUIManager* hud = nullptr;
  game::ScoreManager* score = nullptr;
  game::PlayerControlManager* control = nullptr;
  game::AdsController* adsController = nullptr;
  game::SoundScript* sound = nullptr;
  game::FireworkScript* firework = nullptr;
  game::ResultsPanelParts results;
  game::PausePanelParts pause;
  game::MissionBannerParts mission;
  Text* txtCoin = nullptr;
  Text* txtCountdown = nullptr;
  GameObject* btnPlay = nullptr;
  GameObject* btnReset = nullptr;

  // The null backend by default; pictures of the panels use the offscreen one.
  static inline RenderSettings renderSettings{};

  // Frames to let the services answer (sign-in, initialisation, loads).
  static constexpr int kSettle = 5;

  explicit FlowScene(bool signInSucceeds = true, bool rewardedFills = true) {
    Debug::SetSink([this](std::string_view line) { log.emplace_back(line); });
    e.AddSystem<RenderSystem>(renderSettings);
    e.AddSystem<UISystem>();
    e.AddSystem<AudioSystem>();
    e.AddSystem<ParticleUpdateSystem>();
    e.AddSystem<AnimationSystem>();
    Services& services = Services::Install(e);
    if (auto settings = ServiceSettings::LoadFile(ServiceSettings::DefaultPath())) services.SetSettings(*settings);
    ads = Services::As<FakeAdService>();
    games = Services::As<FakeGameService>();
    games->signInSucceeds = signInSucceeds;
    ads->rewardedFills = rewardedFills;
    e.SetExecutionOrder<game::GUIManager>(-10);
    e.RegisterScene("Main", [this](Scene&) { Build(); });
    game::HomeScene::Register(e);
    e.LoadSceneNow("Main");
    e.RunFrames(kSettle);
  }
  ~FlowScene() { Debug::SetSink(nullptr); }

  void Build() {
    game::LongLivedManagers::Add();
    adsController = GameObject::Create("AdsController")->AddComponent<game::AdsController>();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto text = [canvas](const char* name) { return GameObject::Create(name, canvas)->AddComponent<Text>(); };
    txtCoin = text("Coins");
    txtCountdown = text("Countdown");
    Text* txtScore = text("Score");
    Text* txtBest = text("Best");
    GameObject* panelUIGPL = GameObject::Create("PanelUIGPL", canvas);
    btnPlay = GameObject::Create("Play", panelUIGPL);
    btnReset = GameObject::Create("Reset", canvas);
    GameObject* eject = GameObject::Create("Eject", canvas);

    firework = scoring_test::AddFirework();
    sound = scoring_test::AddSound();
    sound->SuccesSound = AudioClip::FromFloats("success", std::vector<float>(4410, 0.2f));

    control = GameObject::Create("Control")->AddComponent<game::PlayerControlManager>();
    control->btnPlay = btnPlay;
    control->btnReset = btnReset;
    control->pressing = false;

    hud = canvas->AddComponent<game::GUIManager>();
    const game::HudPanels panels = game::HudPanelsBuilder::Build(canvas, hud);
    results = panels.results;
    pause = panels.pause;
    mission = panels.mission;
    adsController->m_RewardedAds = results.doubleCoins;

    hud->panelUIGPL = panelUIGPL;
    hud->txtCountdown = txtCountdown;
    hud->ControlManager = control;
    hud->goBtnEject = eject;
    hud->txtCoinmain = txtCoin;
    hud->scoreEndGame = results.panel;
    hud->fireWork = firework;
    hud->missionControl = mission.control;
    hud->panelPause = pause.panel;

    score = GameObject::Create("Score")->AddComponent<game::ScoreManager>();
    score->_scoreUI = results.panel;
    score->txtScore = txtScore;
    score->txtBestScore = txtBest;
    scoring_test::SetResultLines(*score);
  }

  game::DataManager& data() { return *game::DataManager::Instance; }

  // A game scored as the launch core ends one: the score board, then the end of the game.
  void EndGame(int damage, float air = 0, float bones = 0, float flips = 0) {
    score->SetScore(damage);
    score->SetScoreALL(air, bones, flips, 0);
    game::BadLogic::playing = false;
    hud->OnEndGame();
    hud->disable_txtCountdown();
    e.RunFrames(kSettle);
  }

  bool Tap(Component* widget) { return TapWidget(e, widget->gameObject()); }
  bool Tap(GameObject* widget) { return TapWidget(e, *widget); }
  bool Logged(std::string_view line) const {
    for (const auto& l : log)
      if (l == line) return true;
    return false;
  }
};

}  // namespace flowtest

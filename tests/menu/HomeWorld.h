#pragma once
// The start menu "Home" as the player meets it, headless on the simulated clock: the real scene
// with its intro, its sound on the silent recorder, the scripted services, the game's content
// (the intro rides a catalogue vehicle), and a bare "Main" to go to. Tests tap the widgets as a player would.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/GameContent.h"
#include "content/HomeScene.h"
#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "menu/ButtonChooseMap.h"
#include "menu/DataManager.h"
#include "menu/SelectMapManager.h"
#include "menu/SoundMusicManager.h"
#include "menu/StartManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WidgetPointer.h"
#include "rewards/DailyEvent.h"
#include "rewards/ServerTimeAnswer.h"
#include "services/LeaderboardController.h"
#include "support/GameWideValues.h"

namespace hometest {

using namespace engine;

// A fresh install: an empty store in memory and the game-wide values at their start.
inline void FreshInstall() {
  Prefs::OpenInMemory();
  support::ResetGameWideValues();
  game::ServerTimeAnswer::earliestDate = 20000101;  // the tests' server lives in 2019
}

// The time endpoint of the menu's tests, on a scripted web (unreachable unless a test answers).
inline constexpr const char* kTimeServer = "https://time.test.invalid/";
inline constexpr const char* kTimeUrl = "https://time.test.invalid/timespan.php";
inline constexpr const char* kStorePage = "https://store.test.invalid/wobblix";

struct HomeWorld {
  Engine e;
  FakeHttpTransport* web = nullptr;
  AudioSystem* audio = nullptr;
  RenderSystem* render = nullptr;
  std::vector<std::string> log;
  int mainLoads = 0;

  // `timeAnswer`: what the time endpoint answers from the start (empty: it cannot be reached).
  explicit HomeWorld(RenderSettings video = {}, const std::string& timeAnswer = "") {
    Debug::SetSink([this](std::string_view line) { log.emplace_back(line); });
    render = e.AddSystem<RenderSystem>(video);
    e.AddSystem<UISystem>();
    audio = e.AddSystem<AudioSystem>();
    e.AddSystem<ParticleUpdateSystem>();
    e.AddSystem<AnimationSystem>();
    Services& services = Services::Install(e);
    if (auto settings = ServiceSettings::LoadFile(ServiceSettings::DefaultPath())) {
      settings->links["timeServer"] = kTimeServer;
      settings->links["storePage"] = kStorePage;
      services.SetSettings(*settings);
    }
    auto transport = std::make_unique<FakeHttpTransport>();
    web = transport.get();
    if (timeAnswer.empty())
      web->SetFailure(kTimeUrl, "Could not connect (scripted)");
    else
      web->SetResponse(kTimeUrl, timeAnswer);
    HttpClient::Install(e, std::move(transport));
    game::GameContent::Register(e);  // the intro's vehicle comes from the game's catalogue
    e.RegisterScene("Main", [this](Scene&) { ++mainLoads; });
    e.LoadSceneNow("Home");
    e.RunFrame();
  }
  ~HomeWorld() { Debug::SetSink(nullptr); }

  std::string SceneName() { return SceneManager::GetActiveScene().name(); }
  // Active or not: the first name is a scene root, the rest a path below it.
  GameObject& Find(std::string_view path) {
    std::string_view first = path.substr(0, path.find('/'));
    GameObject* root = GameObject::Find(first);
    GameObject* g = root && first.size() < path.size() ? root->FindChild(path.substr(first.size() + 1)) : root;
    if (!g) ADD_FAILURE() << "no " << path;
    return *g;
  }
  bool Tap(std::string_view path) { return TapWidget(e, Find(path)); }
  void RunSeconds(float realSeconds) { e.RunFrames(static_cast<int64_t>(realSeconds * 60.0f + 0.5f)); }
  // The menu panel comes down when the intro crashes (or after a few seconds by itself).
  bool WaitForMenu() {
    Animator* panel = Find("Canvas/MenuPanel").GetComponent<Animator>();
    return e.RunUntil([panel] { return panel->IsInState("Shown"); }, 8 * 60);
  }
  // Opens the map list and lets its opening play.
  bool OpenMaps() {
    if (!WaitForMenu()) ADD_FAILURE() << "the menu panel never came down";
    bool tapped = Tap("Canvas/MenuPanel/Card/Play");
    RunSeconds(0.6f);
    return tapped;
  }
  std::string Entry(int i, const char* child = "") {
    std::string p = "Canvas/PanelMap/Card/Content/Maps/Map" + std::to_string(i);
    return *child ? p + "/" + child : p;
  }
  game::ButtonChooseMap& Map(int i) { return *Find(Entry(i)).GetComponent<game::ButtonChooseMap>(); }
  std::string CoinText() { return Find("Canvas/Coins/Value").GetComponent<Text>()->text(); }
  game::SoundMusicManager& Sound() { return *FindObjectOfType<game::SoundMusicManager>(); }
  bool Logged(std::string_view line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  // The clips started on a source of the menu's sound, in order.
  std::vector<std::string> Started(int source) {
    std::vector<std::string> out;
    const int channel = Sound().ads[size_t(source)]->channel();
    for (const AudioCall& c : audio->recorder()->calls())
      if ((c.op == AudioOp::PlayOneShot || c.op == AudioOp::Play) && c.channel == channel) out.push_back(c.clip);
    return out;
  }
};

}  // namespace hometest

// The whole trip a player makes, drawn offscreen with the software renderer: the start menu,
// Play, the first map, a held and released launch, the results, Again, a second game, Menu and
// back to the start menu. Set WOBBLIX_SCREENSHOT_DIR to keep a picture of every step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/GameApp.h"
#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "launch/PlayerControlManager.h"
#include "menu/StartManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetPointer.h"
#include "rewards/DailyEvent.h"
#include "scoring/ScoreManager.h"
#include "services/LeaderboardController.h"
#include "support/ScenePath.h"
#include "support/GameWideValues.h"

namespace {

using namespace engine;

struct Trip {
  std::unique_ptr<Engine> e;
  std::filesystem::path out;

  Trip() {
    Debug::SetQuiet(true);
    Prefs::OpenInMemory();
    support::ResetGameWideValues();
    game::AppConfig config;
    config.display = game::AppConfig::Display::Offscreen;
    config.renderer = "software";
    e = game::GameApp::CreateEngine(config);
    const char* keep = std::getenv("WOBBLIX_SCREENSHOT_DIR");
    out = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path() / "wobblix-round-trip";
    std::filesystem::create_directories(out);
  }
  ~Trip() { Debug::SetQuiet(false); }

  std::string Scene() const { return SceneManager::GetActiveScene().name(); }
  GameObject* Find(const std::string& path) const { return scenepath::Find(path); }
  bool Shown(const std::string& path) const { return scenepath::Shown(path); }
  std::string TextOf(const std::string& path) const {
    GameObject* g = Find(path);
    Text* t = g ? g->GetComponent<Text>() : nullptr;
    return t ? t->text() : "<no text at " + path + ">";
  }
  bool Tap(const std::string& path) { return scenepath::Tap(*e, path); }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    return e->RunUntil(done, static_cast<int64_t>(seconds * 60));
  }
  bool Picture(const std::string& name) {
    auto* render = e->GetSystem<RenderSystem>();
    render->RequestScreenshot((out / (name + ".png")).string());
    e->RunFrame();
    return render->lastScreenshotSaved();
  }
  bool MenuShown() {
    GameObject* panel = Find("Canvas/MenuPanel");
    Animator* a = panel ? panel->GetComponent<Animator>() : nullptr;
    return a && a->IsInState("Shown");
  }
  // Holds the launch button for about half the charge time, lets go, and waits for the results.
  bool LaunchAndWaitForResults() {
    if (!RunUntil([this] { return Shown("HUD/btnPlay") && !game::BadLogic::pause; }, 10)) return false;
    const float hold = game::PlayerControlManager::Instance->durationClick * 0.5f;
    if (!HoldWidget(*e, *Find("HUD/btnPlay"), hold)) return false;
    return RunUntil([this] { return Shown("HUD/Results/Dim"); }, 60);
  }
};

TEST(RoundTrip, HomePlayFirstMapLaunchResultsAgainMenuHome) {
  Trip t;
  ASSERT_TRUE(t.e);
  t.e->LoadSceneNow("Home");
  t.e->RunFrame();
  ASSERT_EQ(t.Scene(), "Home");

  // The intro crashes and the menu comes down over it.
  ASSERT_TRUE(t.RunUntil([&] { return t.MenuShown(); }, 8)) << "the menu panel never came down";
  t.e->RunFrames(30);
  EXPECT_TRUE(t.Picture("1-home"));
  EXPECT_EQ(t.TextOf("Canvas/MenuPanel/Card/Play/Caption"), "PLAY");

  // Play opens the map list; the first map is the player's from the start.
  ASSERT_TRUE(t.Tap("Canvas/MenuPanel/Card/Play"));
  t.e->RunFrames(40);
  ASSERT_TRUE(t.Shown("Canvas/PanelMap"));
  EXPECT_FALSE(t.Shown("Canvas/PanelMap/Card/Content/Maps/Map0/Lock"));
  EXPECT_TRUE(t.Shown("Canvas/PanelMap/Card/Content/Maps/Map1/Lock"));
  EXPECT_TRUE(t.Picture("2-maps"));

  ASSERT_TRUE(t.Tap("Canvas/PanelMap/Card/Content/Maps/Map0"));
  ASSERT_TRUE(t.RunUntil([&] { return t.Scene() == "Main"; }, 5)) << "choosing the first map opened nothing";
  EXPECT_EQ(game::BadLogic::nameMap, 0);
  ASSERT_TRUE(t.RunUntil([&] { return t.Shown("HUD/btnPlay"); }, 10));
  t.e->RunFrames(30);
  EXPECT_TRUE(t.Picture("3-main"));
  EXPECT_FALSE(t.Shown("HUD/Results"));

  // A held and released launch ends in the results.
  ASSERT_TRUE(t.LaunchAndWaitForResults()) << "the first game never showed its results";
  t.e->RunFrames(90);
  EXPECT_TRUE(t.Picture("4-results"));
  EXPECT_GT(game::ScoreManager::Instance->totalScore, 0);
  EXPECT_TRUE(t.Shown("HUD/Results/Card/Menu"));

  // Again: the panel goes, a fresh dummy waits, and a second game plays out.
  ASSERT_TRUE(t.Tap("HUD/Results/Card/Again"));
  // The card shrinks away and the dim goes with it.
  ASSERT_TRUE(t.RunUntil([&] { return !t.Shown("HUD/Results/Dim"); }, 3)) << "the results never hid";
  EXPECT_LT(t.Find("HUD/Results/Card")->transform().localScale().x, 0.01f);
  ASSERT_TRUE(t.RunUntil([&] { return t.Shown("HUD/btnPlay"); }, 5));
  t.e->RunFrames(30);
  EXPECT_TRUE(t.Picture("5-again"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  ASSERT_TRUE(t.LaunchAndWaitForResults()) << "the second game never showed its results";
  t.e->RunFrames(90);
  EXPECT_TRUE(t.Picture("6-results-again"));

  // Menu goes back to the start menu, whose intro plays afresh and brings the menu down.
  ASSERT_TRUE(t.Tap("HUD/Results/Card/Menu"));
  ASSERT_TRUE(t.RunUntil([&] { return t.Scene() == "Home"; }, 5)) << "Menu never opened the start menu";
  ASSERT_TRUE(t.RunUntil([&] { return t.MenuShown(); }, 8)) << "the menu panel never came down again";
  t.e->RunFrames(30);
  EXPECT_TRUE(t.Picture("7-home-again"));
  EXPECT_FALSE(t.Shown("Canvas/PanelMap/Card"));
  // The map list shows the wallet with the coins of both games.
  EXPECT_GT(game::CoinManager::coin, 500);
  ASSERT_TRUE(t.Tap("Canvas/MenuPanel/Card/Play"));
  t.e->RunFrames(40);
  EXPECT_EQ(t.TextOf("Canvas/Coins/Value"), std::to_string(game::CoinManager::coin));
}

}  // namespace

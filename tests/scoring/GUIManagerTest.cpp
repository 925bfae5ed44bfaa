// The HUD and the moves between games: scene start, the launch core's entry points, the end of a
// game, Again and Menu with the interstitial pacing, pause and resume, the results shortcut.
#include <gtest/gtest.h>

#include "FlowScene.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/UISystem.h"

using namespace engine;
using flowtest::FlowScene;

namespace {
struct GUIManagerTest : ::testing::Test {
  void SetUp() override { flowtest::FreshRun(); }
};
}  // namespace

TEST_F(GUIManagerTest, SceneStartPreparesTheLaunchScreen) {
  Prefs::SetInt("COIN", 777);
  game::BadLogic::playing = game::BadLogic::pause = true;
  FlowScene s;
  EXPECT_EQ(game::GUIManager::Instance.get(), s.hud);
  EXPECT_EQ(s.txtCoin->text(), "777");
  EXPECT_FALSE(game::BadLogic::playing);
  EXPECT_FALSE(game::BadLogic::pause);
  EXPECT_TRUE(s.hud->panelUIGPL->activeSelf());
  EXPECT_FALSE(s.txtCountdown->enabled());
  EXPECT_FALSE(s.hud->goBtnEject->activeSelf());
  EXPECT_FALSE(s.results.panel->gameObject().activeSelf());
  EXPECT_FALSE(s.pause.panel->activeSelf());
  // The mission banner is out for three seconds of real time, then slides away.
  EXPECT_TRUE(s.mission.banner->gameObject().activeSelf());
  EXPECT_FALSE(s.mission.banner->txtInfoMission->text().empty());
  s.e.RunFrames(3 * 60 + 60);
  EXPECT_FALSE(s.mission.banner->gameObject().activeSelf());
  // No vehicle shop: the badge stays hidden after its delayed check.
  EXPECT_EQ(s.hud->statusVehicle, nullptr);
}

TEST_F(GUIManagerTest, CountdownEjectAndPanelFollowTheLaunchCore) {
  FlowScene s;
  s.hud->disable_txtCountdown();  // already hidden: nothing happens
  EXPECT_FALSE(s.txtCountdown->enabled());
  s.hud->_Countdown("3");
  EXPECT_TRUE(s.txtCountdown->enabled());
  EXPECT_EQ(s.txtCountdown->text(), "3");
  s.hud->disable_txtCountdown();
  EXPECT_FALSE(s.txtCountdown->enabled());
  s.hud->showButtonEject();
  EXPECT_TRUE(s.hud->goBtnEject->activeSelf());
  s.hud->hideButtonEject();
  EXPECT_FALSE(s.hud->goBtnEject->activeSelf());
  s.hud->_PanelUIGPLStatus(false);
  EXPECT_FALSE(s.hud->panelUIGPL->activeSelf());
  s.btnReset->SetActive(true);
  s.hud->_reset();  // the launch controller places the dummy again
  EXPECT_FALSE(s.btnReset->activeSelf());
  EXPECT_TRUE(s.btnPlay->activeSelf());
}

TEST_F(GUIManagerTest, TheVehicleBadgeCountsWhatTheShopSays) {
  FlowScene s;
  GameObject* badge = GameObject::Create("Badge");
  s.hud->statusVehicle = badge;
  s.hud->textStatus = GameObject::Create("Count", badge)->AddComponent<Text>();
  int affordable = 0;
  s.hud->vehicleCheckStatus = [&] { return affordable; };
  s.hud->UpdateStatusVehicle();
  EXPECT_FALSE(badge->activeSelf());
  affordable = 2;
  s.hud->HideSelectVehicle();
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(s.hud->textStatus->text(), "2");
}

TEST_F(GUIManagerTest, EndOfGamePausesBehindTheResultsThenAgainRestartsInTheSameScene) {
  FlowScene s;
  s.btnReset->SetActive(true);
  s.sound->PlayMusicMain();
  Time::setTimeScale(0.2f);  // slow motion still running
  s.EndGame(450);
  EXPECT_TRUE(game::BadLogic::pause);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(s.results.panel->gameObject().activeSelf());
  EXPECT_EQ(s.results.lines[1]->text(), "450");
  EXPECT_EQ(s.results.total->text(), "450");
  EXPECT_TRUE(s.mission.banner->animator->IsInState("ShowEnd"));
  EXPECT_FALSE(s.btnReset->activeSelf());  // the launch controls are put away
  EXPECT_TRUE(s.firework->play);
  EXPECT_TRUE(s.sound->adBGFinish->isPlaying());
  EXPECT_FALSE(s.sound->adBG->isPlaying());

  ASSERT_TRUE(s.Tap(s.results.again));
  s.e.RunFrames(30);
  EXPECT_FALSE(game::BadLogic::pause);
  EXPECT_FALSE(s.firework->play);
  EXPECT_FALSE(s.sound->adBGFinish->isPlaying());
  EXPECT_TRUE(s.results.panel->anim->IsInState("Hide"));
  EXPECT_TRUE(s.mission.banner->animator->IsInState("Show"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_EQ(s.data().IntAds(), 1);
}

// The results' veil lies over the whole game: the pause button cannot be pressed behind it (it
// opened the pause panel over the results, and Resume then unpaused the game behind them), and
// the mission banner's end-of-game state shows dimmed under it; the pause panel covers it all.
TEST_F(GUIManagerTest, TheResultsVeilCoversThePauseButtonAndTheMissionBanner) {
  FlowScene s;
  s.e.RunFrames(60 * 4);  // the scene start's banner has gone up
  s.EndGame(450);
  ASSERT_TRUE(s.mission.banner->animator->IsInState("ShowEnd"));
  EXPECT_FALSE(s.Tap(s.pause.pauseButton));
  EXPECT_FALSE(s.pause.panel->activeSelf());
  EXPECT_TRUE(game::BadLogic::pause);

  // What lies on top at the banner's centre, were the banner a target itself.
  auto* banner = s.mission.banner->gameObject().GetComponent<Image>();
  ASSERT_TRUE(banner);
  banner->raycastTarget = true;
  const Vec2 centre = WidgetScreenCenter(s.mission.banner->gameObject());
  Graphic* top = UISystem::GraphicAt(centre);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->gameObject().name(), "Dim");
  EXPECT_EQ(top->gameObject().parent(), &s.results.panel->gameObject());

  s.hud->showPause();
  top = UISystem::GraphicAt(centre);
  ASSERT_TRUE(top);
  EXPECT_EQ(&top->gameObject(), s.pause.panel);
}

TEST_F(GUIManagerTest, AgainAndMenuPaceTheInterstitials) {
  struct Case {
    int intAds, checkForAds;
    bool menu;
    int intAdsAfter, shows;
  };
  for (Case c : {Case{0, 0, false, 1, 0}, {3, 0, false, 4, 0}, {4, 0, false, 0, 1}, {7, 0, false, 3, 1},
                 {4, 0, true, 0, 1}, {3, 0, true, 4, 0}, {4, 2, false, 4, 0}, {4, 2, true, 4, 0}}) {
    flowtest::FreshRun();
    Prefs::SetInt("IntAds", c.intAds);
    Prefs::SetInt("CheckForAds", c.checkForAds);
    FlowScene s;
    s.EndGame(300);
    const int before = s.ads->interstitialShows;
    ASSERT_TRUE(s.Tap(c.menu ? s.results.menu : s.results.again));
    s.e.RunFrames(2);
    SCOPED_TRACE(testing::Message() << "IntAds " << c.intAds << " CheckForAds " << c.checkForAds
                                    << (c.menu ? " Menu" : " Again"));
    EXPECT_EQ(game::DataManager::Instance->IntAds(), c.intAdsAfter);
    EXPECT_EQ(Prefs::GetInt("IntAds"), c.intAdsAfter);
    EXPECT_EQ(s.ads->interstitialShows - before, c.shows);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), c.menu ? "Home" : "Main");
  }
}

TEST_F(GUIManagerTest, MenuLeadsToTheStartMenuAndAMapChoiceBackToANewGame) {
  Prefs::SetInt("FIRSTTIME", 1);
  Prefs::SetInt("COIN", 120);
  FlowScene s;
  game::DataManager* data = game::DataManager::Instance.get();
  ASSERT_TRUE(s.Tap(s.pause.pauseButton));
  ASSERT_TRUE(s.Tap(s.pause.menu));  // left while paused
  s.e.RunFrames(2);
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "Home");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(game::DataManager::Instance.get(), data);  // the copy in "Home" removed itself
  EXPECT_EQ(FindObjectsOfType<game::DataManager>().size(), 1u);
  // The menu comes down with the intro's crash; Play opens the map list.
  Animator* menu = GameObject::Find("Canvas/MenuPanel")->GetComponent<Animator>();
  ASSERT_TRUE(s.e.RunUntil([menu] { return menu->IsInState("Shown"); }, 8 * 60));
  ASSERT_TRUE(TapWidget(s.e, *GameObject::Find("Canvas/MenuPanel/Card/Play")));
  s.e.RunFrames(40);
  EXPECT_EQ(GameObject::Find("Canvas/Coins/Value")->GetComponent<Text>()->text(), "120");
  ASSERT_TRUE(TapWidget(s.e, *GameObject::Find("Canvas/PanelMap/Card/Content/Maps/Map0")));
  s.e.RunFrames(32);  // the fade, then half a second of real time
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_EQ(game::BadLogic::nameMap, 0);
  EXPECT_NE(game::GUIManager::Instance.get(), nullptr);
  EXPECT_EQ(game::DataManager::Instance.get(), data);
}

TEST_F(GUIManagerTest, PauseFreezesTimeAndShowsAnInterstitialEachTime) {
  FlowScene s;
  const int before = s.ads->interstitialShows;
  ASSERT_TRUE(s.Tap(s.pause.pauseButton));
  EXPECT_TRUE(s.pause.panel->activeSelf());
  EXPECT_TRUE(game::BadLogic::pause);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  s.hud->showPause();  // twice without resuming
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(s.ads->interstitialShows - before, 2);
  EXPECT_EQ(s.data().IntAds(), 0);  // pauses are not counted
  ASSERT_TRUE(s.Tap(s.pause.resume));
  EXPECT_FALSE(s.pause.panel->activeSelf());
  EXPECT_FALSE(game::BadLogic::pause);
  EXPECT_EQ(Time::timeScale(), 1.0f);

  s.data().AddCheckForADS(2);  // advertisements off
  s.hud->showPause();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(s.ads->interstitialShows - before, 2);
}

TEST_F(GUIManagerTest, TheEKeyShowsTheResultsAndTheEndOfGameBanner) {
  FlowScene s;
  // Not while the game waits behind the pause panel: the results would come up under it, and
  // stay over the game once it is resumed.
  ASSERT_TRUE(s.Tap(s.pause.pauseButton));
  Input::state().QueueKey(KeyCode::E, true);
  s.e.RunFrames(2);
  Input::state().QueueKey(KeyCode::E, false);
  s.e.RunFrame();
  EXPECT_FALSE(s.results.panel->gameObject().activeSelf());
  ASSERT_TRUE(s.Tap(s.pause.resume));
  Input::state().QueueKey(KeyCode::E, true);
  s.e.RunFrames(2);
  EXPECT_TRUE(s.results.panel->gameObject().activeSelf());
  EXPECT_TRUE(s.mission.banner->animator->IsInState("ShowEnd"));
  // Within the three seconds the scene start shows the banner for, it stays down all the same.
  s.e.RunFrames(60 * 4);
  EXPECT_TRUE(s.mission.banner->animator->IsInState("ShowEnd"));
  EXPECT_TRUE(s.mission.banner->gameObject().activeSelf());
}

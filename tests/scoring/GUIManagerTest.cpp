// The HUD's entry points as the launch core drives them, and the end of a scored game.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "ScoreBoardScene.h"

using namespace engine;
using scoring_test::ScoreBoardScene;

namespace {
struct GUIManagerTest : ::testing::Test {
  void SetUp() override {
    Prefs::OpenInMemory();
    game::BadLogic::playing = true;
    game::BadLogic::pause = true;
  }
};
}  // namespace

TEST_F(GUIManagerTest, SceneStartPreparesTheLaunchScreen) {
  Prefs::SetInt("COIN", 777);
  ScoreBoardScene s;
  EXPECT_EQ(game::GUIManager::Instance.get(), s.hud);
  EXPECT_EQ(s.txtCoin->text(), "777");
  EXPECT_FALSE(game::BadLogic::playing);
  EXPECT_FALSE(game::BadLogic::pause);
  EXPECT_TRUE(s.panelUIGPL->activeSelf());
  EXPECT_FALSE(s.txtCountdown->enabled());
  EXPECT_FALSE(s.eject->activeSelf());
  EXPECT_FALSE(s.panel->gameObject().activeSelf());
}

TEST_F(GUIManagerTest, CountdownEjectAndPanelFollowTheLaunchCore) {
  ScoreBoardScene s;
  s.hud->disable_txtCountdown();  // already hidden: nothing happens
  EXPECT_FALSE(s.txtCountdown->enabled());
  s.hud->_Countdown("3");
  EXPECT_TRUE(s.txtCountdown->enabled());
  EXPECT_EQ(s.txtCountdown->text(), "3");
  s.hud->_Countdown("2");
  EXPECT_EQ(s.txtCountdown->text(), "2");
  s.hud->disable_txtCountdown();
  EXPECT_FALSE(s.txtCountdown->enabled());

  s.hud->showButtonEject();
  EXPECT_TRUE(s.eject->activeSelf());
  s.hud->hideButtonEject();
  EXPECT_FALSE(s.eject->activeSelf());
  s.hud->_PanelUIGPLStatus(false);
  EXPECT_FALSE(s.panelUIGPL->activeSelf());
  s.hud->_PanelUIGPLStatus(true);
  EXPECT_TRUE(s.panelUIGPL->activeSelf());

  s.score->SetScore(300);
  s.hud->_reset();  // the launch core's reset clears the running score
  EXPECT_EQ(s.score->curScore, 0);
}

TEST_F(GUIManagerTest, EndOfGamePausesBehindTheResultsWithMusicAndFireworks) {
  ScoreBoardScene s;
  s.control->btnReset = GameObject::Create("reset");
  s.score->SetScore(450);
  s.score->SetScoreALL(1, 1, 1, 0);
  Time::setTimeScale(0.2f);  // slow motion still running
  s.hud->OnEndGame();
  EXPECT_TRUE(game::BadLogic::pause);
  EXPECT_TRUE(s.panel->gameObject().activeSelf());
  EXPECT_EQ(s.lines[1]->text(), "450");
  EXPECT_FALSE(s.control->btnReset->activeSelf());  // the launch core's end of game
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(s.firework->play);
  s.e.RunFrame();
  EXPECT_TRUE(s.sound->adBGFinish->isPlaying());
  EXPECT_FALSE(s.sound->adBG->isPlaying());

  s.hud->ClickAgain();
  s.e.RunFrame();
  EXPECT_FALSE(game::BadLogic::pause);
  EXPECT_FALSE(s.panel->gameObject().activeSelf());
  EXPECT_FALSE(s.firework->play);
  EXPECT_FALSE(s.sound->adBGFinish->isPlaying());
  EXPECT_EQ(s.score->curScore, 0);  // Again reset the launch
}

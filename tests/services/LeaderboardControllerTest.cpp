// Signing in to the game service, the six leaderboard figures, and the leaderboards screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch/BadLogic.h"
#include "menu/DataManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/FakeGameService.h"
#include "platform/services/Services.h"
#include "services/GPGSIds.h"
#include "services/LeaderboardController.h"

using namespace engine;
using game::GPGSIds;
using game::LeaderboardController;

namespace {
// The tests load scenes that each create a LeaderboardController, run frames while the fake game
// service answers, and read the outcome from the static checkSignIn, the captured log and the
// submissions the fake recorded. SetUp empties the prefs, installs the services and registers the
// scenes; figures and fake failures are then set before the load that uses them. The answer to a
// sign-in arrives in a later frame, so nothing can be checked for it straight after loading.
struct LeaderboardControllerTest : ::testing::Test {
  Engine e;
  FakeGameService* games = nullptr;
  std::vector<std::string> log;

  void SetUp() override {
    Prefs::OpenInMemory();
    // A static outlives the engine of the previous test, so a sign-in from there would still read
    // as 1.
    LeaderboardController::checkSignIn = 0;
    Debug::SetSink([this](std::string_view line) { log.emplace_back(line); });
    Services& s = Services::Install(e);
    if (auto settings = ServiceSettings::LoadFile(ServiceSettings::DefaultPath())) s.SetSettings(*settings);
    games = Services::As<FakeGameService>();
    // Home and Main share this builder, so going from one to the other creates a second controller
    // beside a surviving first one.
    auto scene = [](Scene&) {
      GameObject::Create("DataManager")->AddComponent<game::DataManager>();
      GameObject::Create("LeaderboardController")->AddComponent<LeaderboardController>();
    };
    e.RegisterScene("Home", scene);
    e.RegisterScene("Main", scene);
  }
  void TearDown() override { Debug::SetSink(nullptr); }
  // Compares whole lines, so a test has to give the full text, including the failure reason.
  bool Logged(std::string_view line) const {
    for (const auto& l : log)
      if (l == line) return true;
    return false;
  }
};
}  // namespace

TEST_F(LeaderboardControllerTest, ASignInSubmitsTheSixFiguresInOrder) {
  Prefs::SetInt("Mis", 3);
  Prefs::SetInt("Mapsown", 2);
  Prefs::SetInt("Vehicleown", 5);
  Prefs::SetInt("x2Coin", 7);
  Prefs::SetInt("2BESTSCORE", 4321);
  Prefs::SetInt("0BESTSCORE", 999);
  Prefs::SetInt("COIN", 640);
  // The map index picks which best score is sent: 2 selects 4321 from "2BESTSCORE", and the 999 of
  // map 0 must not appear.
  game::BadLogic::nameMap = 2;
  e.LoadSceneNow("Home");
  EXPECT_EQ(LeaderboardController::checkSignIn, 0);  // until the service answers
  e.RunFrames(3);
  EXPECT_EQ(LeaderboardController::checkSignIn, 1);
  EXPECT_TRUE(Logged("Player is signed"));
  EXPECT_TRUE(Logged("Submit Score!"));
  struct Expect {
    const char* board;
    int figure;
  };
  const Expect expected[] = {{GPGSIds::leaderboard_missions, 3},          {GPGSIds::leaderboard_maps_unlock, 2},
                             {GPGSIds::leaderboard_vehicles, 5},          {GPGSIds::leaderboard_double_coins_time, 7},
                             {GPGSIds::leaderboard_best_score, 4321},     {GPGSIds::leaderboard_total_coins, 640}};
  ASSERT_EQ(games->submissions.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    // The table holds the GPGSIds constants, while the service receives the id that Leaderboard()
    // returns for them; the check after the loop pins one such id as literal text.
    EXPECT_EQ(games->submissions[i].leaderboardId, GPGSIds::Leaderboard(expected[i].board));
    EXPECT_EQ(games->submissions[i].score, expected[i].figure);
    EXPECT_EQ(games->submissions[i].context, expected[i].figure);
  }
  EXPECT_EQ(games->submissions[4].leaderboardId, "wobblix.leaderboard.best_score");
  // SetUp does not touch nameMap, so the test puts it back itself.
  game::BadLogic::nameMap = 0;
}

TEST_F(LeaderboardControllerTest, AFailedSignInIsLoggedAndSubmitsNothing) {
  // Set before the load, because the scene's controller starts signing in without any further
  // call.
  games->signInSucceeds = false;
  e.LoadSceneNow("Home");
  e.RunFrames(3);
  EXPECT_EQ(LeaderboardController::checkSignIn, 0);
  EXPECT_TRUE(Logged("Sing in failed: scripted sign-in failure"));
  EXPECT_TRUE(games->submissions.empty());
}

TEST_F(LeaderboardControllerTest, ALaterSceneDestroysTheCopyYetSignsInAgain) {
  e.LoadSceneNow("Home");
  e.RunFrames(3);
  LeaderboardController* first = LeaderboardController::Instance();
  e.LoadScene("Main");
  // One frame is enough to change the scene but not to get the answer, so checkSignIn is seen back
  // at 0.
  e.RunFrame();
  EXPECT_EQ(LeaderboardController::checkSignIn, 0);  // signing in again
  e.RunFrames(3);
  EXPECT_EQ(LeaderboardController::Instance(), first);
  EXPECT_EQ(FindObjectsOfType<LeaderboardController>().size(), 1u);
  EXPECT_EQ(games->signInCalls, 2);
  EXPECT_EQ(LeaderboardController::checkSignIn, 1);
  // Two sign-ins of six figures each: the second copy is destroyed, yet its sign-in still leads to
  // a full set of submissions.
  EXPECT_EQ(games->submissions.size(), 12u);
}

TEST_F(LeaderboardControllerTest, TheLeaderboardsScreenLogsHowItWent) {
  e.LoadSceneNow("Home");
  e.RunFrames(3);
  LeaderboardController::Instance()->ShowLeaderboard();
  e.RunFrames(2);
  EXPECT_TRUE(Logged("User Show Leaderboards native view"));
  // Only the fake's answer changes here; the success line stays in the log, so the second check
  // looks for the failure text alone.
  games->leaderboardsScreenOpens = false;
  LeaderboardController::Instance()->ShowLeaderboard();
  e.RunFrames(2);
  EXPECT_TRUE(Logged("Failed to start Leaderboards native view: scripted leaderboards failure"));
}

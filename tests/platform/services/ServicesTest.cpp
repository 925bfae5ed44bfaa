// The registry: game code reaches the services through it, and their answers come in on the
// frame loop without anyone ticking them by hand.
#include <gtest/gtest.h>

#include <optional>

#include "TempDir.h"
#include "ViewDoubles.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/LocalGameService.h"
#include "platform/services/ServiceDatabase.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"

namespace {

using engine::Services;

// Reaches the services through the registry alone, first with nothing installed and then with the
// local ones. No test ticks a service: running the engine's frames is enough to bring the answers
// in. The local services need a settings file and a database, and a recording leaderboards view
// lets them run without a renderer or widgets. The last test closes everything and opens the same
// file again, to see that preferences and scores both survived.
TEST(Services, WithNothingInstalledTheStandInsAnswer) {
  std::vector<std::string> lines;
  engine::Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  engine::Engine e;
  std::optional<engine::RewardedResult> result;
  Services::ads().Initialize([](bool) {});
  // Each call gets a frame of its own, so its answer is in before the next call relies on it.
  e.RunFrame();
  Services::ads().LoadRewarded([](bool) {});
  e.RunFrame();
  Services::ads().ShowRewarded([&](engine::RewardedResult r) { result = r; });
  e.RunFrame();
  engine::Debug::SetSink(nullptr);
  EXPECT_EQ(result, engine::RewardedResult::Finished);
  ASSERT_NE(Services::As<engine::FakeAdService>(), nullptr);
  EXPECT_EQ(Services::As<engine::FakeAdService>()->rewardedShows, 1);
  // Comparing the whole list shows that the notice is logged once, however many calls follow.
  EXPECT_EQ(lines, std::vector<std::string>{"Services: none installed, the scripted stand-ins answer"});
}

TEST(Services, TheLocalServicesRunOnTheFrameLoop) {
  TempDir dir;
  engine::Engine e;
  auto settings = engine::ServiceSettings::LoadFile(engine::ServiceSettings::DefaultPath());
  ASSERT_TRUE(settings.has_value());
  engine::LocalServiceOptions options;
  options.databasePath = dir.File("prefs.db");
  options.leaderboards = std::make_unique<RecordingLeaderboards>();
  // The options own the view through a unique_ptr and so cannot be copied, only moved.
  Services::InstallLocal(e, *settings, std::move(options));

  std::optional<engine::ServiceResult> signedIn;
  Services::gameService().SignIn([&](const engine::ServiceResult& r) { signedIn = r; });
  // Waits at most 120 frames, two seconds, for the answer.
  ASSERT_TRUE(e.RunUntil([&] { return signedIn.has_value(); }, 120));
  EXPECT_TRUE(signedIn->success);
  const std::string board = Services::settings().LeaderboardId("leaderboard_best_score");
  Services::gameService().ReportScore(4321, board, 0);
  // As gives the service as its concrete class, which offers BestScore for looking inside; the
  // test then checks it for null.
  auto* local = Services::As<engine::LocalGameService>();
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->BestScore(board)->score, 4321);
}

TEST(Services, KeepTheirTablesInThePreferenceStoresFileWithoutDisturbingIt) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  {
    // The store has to be open before InstallLocal, since the options below name no path and take
    // its file.
    engine::Prefs::Open(path);
    engine::Prefs::SetInt("COIN", 500);
    engine::Prefs::Save();
    engine::Engine e;
    auto settings = engine::ServiceSettings::LoadFile(engine::ServiceSettings::DefaultPath());
    engine::LocalServiceOptions options;  // no path: the open store's file
    options.leaderboards = std::make_unique<RecordingLeaderboards>();
    Services::InstallLocal(e, *settings, std::move(options));
    bool signedIn = false;
    Services::gameService().SignIn([&](const engine::ServiceResult& r) { signedIn = r.success; });
    ASSERT_TRUE(e.RunUntil([&] { return signedIn; }, 120));
    Services::gameService().ReportScore(
        500, Services::settings().LeaderboardId("leaderboard_total_coins"), 500);
    // A second save, after the services have written their tables, shows that both can go on using
    // the one file.
    engine::Prefs::SetInt("COIN", 650);
    engine::Prefs::Save();
    // Closes the store so that the checks below read from the file and not from memory.
    engine::Prefs::Close();
  }
  auto store = engine::PreferenceStore::Open(path);
  // An empty notice means that the store took the file as it was, extra tables included, and had
  // nothing to recover.
  EXPECT_TRUE(store->recoveryNotice().empty()) << store->recoveryNotice();
  EXPECT_EQ(store->GetInt("COIN"), 650);
  // Lets go of the file before the game service opens it.
  store.reset();
  engine::Engine e;
  // Built directly and without a sign-in, so the score it gives can only come from the file.
  engine::LocalGameService reopened(
      engine::ServiceSettings::LoadFile(engine::ServiceSettings::DefaultPath())->gameService,
      std::make_shared<engine::ServiceDatabase>(path), std::make_unique<RecordingLeaderboards>());
  // This is the identifier that the settings give for leaderboard_total_coins, under which the
  // score was reported above.
  auto best = reopened.BestScore("wobblix.leaderboard.total_coins");
  ASSERT_TRUE(best.has_value());
  EXPECT_EQ(best->score, 500);
}

}  // namespace

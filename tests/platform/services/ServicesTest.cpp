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
#include "platform/services/Services.h"

namespace {

using engine::Services;

TEST(Services, WithNothingInstalledTheStandInsAnswer) {
  std::vector<std::string> lines;
  engine::Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  engine::Engine e;
  std::optional<engine::RewardedResult> result;
  Services::ads().Initialize([](bool) {});
  e.RunFrame();
  Services::ads().LoadRewarded([](bool) {});
  e.RunFrame();
  Services::ads().ShowRewarded([&](engine::RewardedResult r) { result = r; });
  e.RunFrame();
  engine::Debug::SetSink(nullptr);
  EXPECT_EQ(result, engine::RewardedResult::Finished);
  ASSERT_NE(Services::As<engine::FakeAdService>(), nullptr);
  EXPECT_EQ(Services::As<engine::FakeAdService>()->rewardedShows, 1);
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
  Services::InstallLocal(e, *settings, std::move(options));

  std::optional<engine::ServiceResult> signedIn;
  Services::gameService().SignIn([&](const engine::ServiceResult& r) { signedIn = r; });
  ASSERT_TRUE(e.RunUntil([&] { return signedIn.has_value(); }, 120));
  EXPECT_TRUE(signedIn->success);
  const std::string board = Services::settings().LeaderboardId("leaderboard_best_score");
  Services::gameService().ReportScore(4321, board, 0);
  auto* local = Services::As<engine::LocalGameService>();
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->BestScore(board)->score, 4321);
}

}  // namespace

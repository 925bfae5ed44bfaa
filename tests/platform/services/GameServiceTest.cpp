// The local game service: sign-in answers, scores and achievements kept in the game's SQLite
// file across a reopen, and the leaderboards overlay.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <optional>

#include "TempDir.h"
#include "ViewDoubles.h"
#include "platform/core/Engine.h"
#include "platform/services/LocalGameService.h"
#include "platform/services/ServiceDatabase.h"

namespace {

using engine::GameServiceSettings;
using engine::LocalGameService;
using engine::ServiceResult;

// Sets up two leaderboards and two achievements for a local game service that keeps its records in
// a database file. Each test makes a temporary folder first and then a fixture on a file inside
// it, so the folder outlives the service. Signing in comes before reporting, unlocking or showing,
// and answers are collected by callbacks while frames run. Building a second fixture on the same
// path shows what really reached the file.
GameServiceSettings Boards() {
  GameServiceSettings s;
  // The second string is the identifier that calls use, the third the title the overlay shows.
  s.leaderboards = {{"leaderboard_best_score", "lb.best", "Best score"},
                    {"leaderboard_total_coins", "lb.coins", "Total coins"}};
  s.achievements = {{"achievement_newbie", "ach.newbie", "Newbie"},
                    {"achievement_coin_1", "ach.coin1", "Coins I"}};
  return s;
}

// Owns the engine and the service; the view belongs to the service and is only borrowed here. The
// service is declared last, so it goes before the engine.
struct GameFixture {
  engine::Engine e;
  RecordingLeaderboards* view;
  std::unique_ptr<LocalGameService> game;

  GameFixture(const std::string& dbPath, GameServiceSettings settings = Boards()) {
    auto v = std::make_unique<RecordingLeaderboards>();
    view = v.get();
    game = std::make_unique<LocalGameService>(
        settings, std::make_shared<engine::ServiceDatabase>(dbPath), std::move(v));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      game->Tick();
      e.RunFrame();
    }
  }
  // Gives the answer 40 frames to arrive. If none comes, the test is marked failed and a default
  // result is returned, so the caller can go on.
  ServiceResult SignIn() {
    std::optional<ServiceResult> result;
    game->SignIn([&](const ServiceResult& r) { result = r; });
    Frames(40);
    EXPECT_TRUE(result.has_value()) << "sign-in never answered";
    return result.value_or(ServiceResult{});
  }
};

TEST(LocalGameService, SignInSuccessAndFailureReachTheirCallbacks) {
  TempDir dir;
  // Both passes use the same file, so the second also shows that an earlier successful sign-in is
  // not carried over by it.
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "sign-in switched off" : "sign-in on");
    GameServiceSettings settings = Boards();
    settings.signInFails = fails;
    settings.signInFailureMessage = "Sign-in is switched off in the settings";
    GameFixture f(dir.File("prefs.db"), settings);
    ServiceResult r = f.SignIn();
    EXPECT_EQ(r.success, !fails);
    EXPECT_EQ(r.message, fails ? "Sign-in is switched off in the settings" : "");
    EXPECT_EQ(f.game->IsSignedIn(), !fails);
  }
}

TEST(LocalGameService, ScoresAndAchievementsPersistAcrossAReopen) {
  TempDir dir;
  const std::string db = dir.File("prefs.db");
  {
    // The inner block destroys this fixture before the next one opens the file, so the values read
    // later cannot come from its memory.
    GameFixture f(db);
    ASSERT_TRUE(f.SignIn().success);
    int answered = 0;
    // Adds 1 only for a success, so the 5 expected below means that the lower score and the
    // repeated unlock are accepted too, not refused.
    auto count = [&](const ServiceResult& r) { answered += r.success; };
    f.game->ReportScore(1200, "lb.best", 3, count);
    f.game->ReportScore(900, "lb.best", 4, count);  // lower: the best stays
    // 2^40 is past a 32-bit int, so a narrower column or variable on the way would lose it.
    f.game->ReportScore(int64_t{1} << 40, "lb.coins", 0, count);
    f.game->UnlockAchievement("ach.newbie", count);
    f.game->UnlockAchievement("ach.newbie", count);  // again: still one unlock
    f.Frames(1);
    EXPECT_EQ(answered, 5);
  }
  // Never signs in: reading stored scores and unlocks works without it.
  GameFixture reopened(db);
  ASSERT_TRUE(reopened.game->BestScore("lb.best").has_value());
  EXPECT_EQ(reopened.game->BestScore("lb.best")->score, 1200);
  // Still 3, not the 4 sent with the lower score: score and context are kept or replaced together.
  EXPECT_EQ(reopened.game->BestScore("lb.best")->context, 3);
  EXPECT_EQ(reopened.game->BestScore("lb.coins")->score, int64_t{1} << 40);
  EXPECT_EQ(reopened.game->UnlockedAchievements(), std::vector<std::string>{"ach.newbie"});
  EXPECT_FALSE(reopened.game->IsUnlocked("ach.coin1"));

  // They sit in their own tables of the same file, next to whatever else is in it.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(raw, "SELECT COUNT(*) FROM leaderboard_scores", -1, &s, nullptr);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  // Three reports to two boards leave two rows, one a board.
  EXPECT_EQ(sqlite3_column_int(s, 0), 2);
  // The statement goes first, since SQLite refuses to close a connection that still has one open.
  sqlite3_finalize(s);
  sqlite3_close(raw);
}

TEST(LocalGameService, RefusesWhenSignedOutOrTheIdentifierIsUnknown) {
  TempDir dir;
  GameFixture f(dir.File("prefs.db"));
  // Filled in call order: 0 and 1 are the calls made signed out, 2 and 3 the unknown identifiers.
  // The frame run before signing in delivers the first two.
  std::vector<ServiceResult> results;
  auto keep = [&](const ServiceResult& r) { results.push_back(r); };
  f.game->ReportScore(5, "lb.best", 0, keep);
  f.game->ShowLeaderboards(keep);
  f.Frames(1);
  ASSERT_TRUE(f.SignIn().success);
  f.game->ReportScore(5, "lb.nowhere", 0, keep);
  f.game->UnlockAchievement("ach.nowhere", keep);
  f.Frames(1);
  ASSERT_EQ(results.size(), 4u);
  for (const auto& r : results) EXPECT_FALSE(r.success);
  EXPECT_EQ(results[0].message, "not signed in");
  EXPECT_EQ(results[2].message, "no leaderboard lb.nowhere");
  // The report refused while signed out was dropped, not held back until sign-in.
  EXPECT_FALSE(f.game->BestScore("lb.best").has_value());
}

TEST(LocalGameService, TheOverlayListsTheBoardsAndAnswersWhenClosed) {
  TempDir dir;
  GameFixture f(dir.File("prefs.db"));
  ASSERT_TRUE(f.SignIn().success);
  f.game->ReportScore(77, "lb.coins", 0);
  f.game->UnlockAchievement("ach.coin1");
  std::optional<ServiceResult> shown;
  f.game->ShowLeaderboards([&](const ServiceResult& r) { shown = r; });
  // No frame has run since the reports, so the overlay opens within the call and already counts
  // them.
  ASSERT_TRUE(f.view->open);
  ASSERT_EQ(f.view->content.leaderboards.size(), 2u);
  EXPECT_EQ(f.view->content.leaderboards[0].title, "Best score");
  // A board without a score is still listed, with its best left empty.
  EXPECT_FALSE(f.view->content.leaderboards[0].best.has_value());
  EXPECT_EQ(f.view->content.leaderboards[1].best, std::optional<int64_t>(77));
  EXPECT_EQ(f.view->content.achievementsUnlocked, 1);
  EXPECT_EQ(f.view->content.achievementsTotal, 2);
  f.Frames(5);
  EXPECT_FALSE(shown.has_value()) << "answers once the player has closed it";
  f.view->PressClose();
  f.Frames(1);
  EXPECT_FALSE(f.view->open);
  ASSERT_TRUE(shown.has_value());
  EXPECT_TRUE(shown->success);
}

}  // namespace

/*
 * Plays the game service on a local database: scores and unlocks are checked and stored during the
 * call, and the outcome is queued in calls_ for later. They and the overlay need signedIn_, which
 * the delayed sign-in answer sets. ShowLeaderboards reads the same tables the reports write, and
 * overlayOpen_ keeps it to one screen at a time.
 */
#include "platform/services/LocalGameService.h"

#include <chrono>

#include "platform/core/Debug.h"
#include "platform/services/ServiceDatabase.h"

namespace engine {
namespace {
int64_t NowSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

LocalGameService::LocalGameService(GameServiceSettings settings,
                                   std::shared_ptr<ServiceDatabase> database,
                                   std::unique_ptr<LeaderboardsView> view)
    : settings_(std::move(settings)), db_(std::move(database)), view_(std::move(view)) {
  // Rows from earlier runs are kept. The primary key allows one row for each leaderboard, and the
  // conflict clause in ReportScore depends on it.
  db_->Execute(
      "CREATE TABLE IF NOT EXISTS leaderboard_scores("
      " leaderboard_id TEXT PRIMARY KEY NOT NULL, score INTEGER NOT NULL,"
      " context INTEGER NOT NULL, submitted_at INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS achievements("
      " achievement_id TEXT PRIMARY KEY NOT NULL, unlocked_at INTEGER NOT NULL);");
}

LocalGameService::~LocalGameService() {
  // Closes the view without going through the close handler, so the waiting callback is not
  // answered.
  if (overlayOpen_) view_->Close();
}

// A failure is logged at once, though the callback hears of it later. An empty callback is
// allowed.
void LocalGameService::Answer(ServiceCallback done, ServiceResult result) {
  if (!result.success) Debug::Log("LocalGameService: " + result.message);
  calls_.After(0, [done = std::move(done), result = std::move(result)] {
    if (done) done(result);
  });
}

void LocalGameService::SignIn(ServiceCallback done) {
  // A player already signed in waits the full delay as well; requests made meanwhile join this
  // list and start no second timer.
  signInWaiting_.push_back(std::move(done));
  if (signingIn_) return;
  signingIn_ = true;
  calls_.After(settings_.signInSeconds, [this] {
    signingIn_ = false;
    signedIn_ = !settings_.signInFails;
    ServiceResult result = signedIn_ ? ServiceResult::Ok()
                                     : ServiceResult::Failed(settings_.signInFailureMessage);
    // Moved out before the calls, so a callback may ask to sign in again without altering the list
    // being walked.
    auto waiting = std::move(signInWaiting_);
    for (auto& cb : waiting)
      if (cb) cb(result);
  });
}

// Compares the service's identifier, not the game's constant name, so passing the constant is
// refused unless the two are equal.
bool LocalGameService::Known(const std::vector<GameServiceEntry>& entries,
                             const std::string& id) const {
  for (const auto& e : entries)
    if (e.id == id) return true;
  return false;
}

// With 120 stored, a report of 90 or 120 changes nothing, while 150 replaces score, context and
// time together. SQLite does not count the update held back by WHERE as an error.
void LocalGameService::ReportScore(int64_t score, const std::string& leaderboardId,
                                   int32_t context, ServiceCallback done) {
  if (!signedIn_) return Answer(std::move(done), ServiceResult::Failed("not signed in"));
  if (!Known(settings_.leaderboards, leaderboardId))
    return Answer(std::move(done), ServiceResult::Failed("no leaderboard " + leaderboardId));
  // A leaderboard keeps the player's best: a lower score leaves the row as it was.
  bool ok = db_->Run(
      "INSERT INTO leaderboard_scores(leaderboard_id, score, context, submitted_at)"
      " VALUES(?1, ?2, ?3, ?4) ON CONFLICT(leaderboard_id) DO UPDATE SET"
      " score = excluded.score, context = excluded.context, submitted_at = excluded.submitted_at"
      " WHERE excluded.score > leaderboard_scores.score",
      {leaderboardId, score, int64_t{context}, NowSeconds()});
  Answer(std::move(done), ok ? ServiceResult::Ok() : ServiceResult::Failed("score not stored"));
}

void LocalGameService::UnlockAchievement(const std::string& achievementId, ServiceCallback done) {
  if (!signedIn_) return Answer(std::move(done), ServiceResult::Failed("not signed in"));
  if (!Known(settings_.achievements, achievementId))
    return Answer(std::move(done), ServiceResult::Failed("no achievement " + achievementId));
  // A repeated unlock keeps the first row and its time, so the order given by UnlockedAchievements
  // does not shift.
  bool ok = db_->Run(
      "INSERT OR IGNORE INTO achievements(achievement_id, unlocked_at) VALUES(?1, ?2)",
      {achievementId, NowSeconds()});
  Answer(std::move(done), ok ? ServiceResult::Ok() : ServiceResult::Failed("unlock not stored"));
}

void LocalGameService::ShowLeaderboards(ServiceCallback done) {
  if (!signedIn_) return Answer(std::move(done), ServiceResult::Failed("not signed in"));
  if (overlayOpen_) return Answer(std::move(done), ServiceResult::Failed("already showing"));
  LeaderboardsView::Content content;
  // Lines follow the order of the settings, and a leaderboard with no row still gets one, without
  // a best score.
  for (const auto& board : settings_.leaderboards) {
    std::optional<Score> best = BestScore(board.id);
    content.leaderboards.push_back(
        {board.title, best ? std::optional<int64_t>(best->score) : std::nullopt});
  }
  // Each unlocked entry adds 1. Only configured achievements are looked up, so stored rows for
  // others cannot push the count past the total.
  for (const auto& a : settings_.achievements) content.achievementsUnlocked += IsUnlocked(a.id);
  content.achievementsTotal = static_cast<int>(settings_.achievements.size());
  // Set before the view opens, so a close press arriving during Open would already be accepted.
  overlayOpen_ = true;
  view_->Open(content, [this, done = std::move(done)] {
    // A second press finds the flag cleared, so done is answered once.
    if (!overlayOpen_) return;
    overlayOpen_ = false;
    view_->Close();
    Answer(done, ServiceResult::Ok());
  });
}

std::optional<LocalGameService::Score> LocalGameService::BestScore(
    const std::string& leaderboardId) const {
  auto rows = db_->Query("SELECT score, context FROM leaderboard_scores WHERE leaderboard_id = ?1",
                         {leaderboardId});
  // No row means nothing was ever stored, which is kept apart from a stored score of 0.
  if (rows.empty()) return std::nullopt;
  return Score{ServiceDatabase::AsInt(rows[0][0]),
               static_cast<int32_t>(ServiceDatabase::AsInt(rows[0][1]))};
}

bool LocalGameService::IsUnlocked(const std::string& achievementId) const {
  return !db_->Query("SELECT 1 FROM achievements WHERE achievement_id = ?1", {achievementId})
              .empty();
}

std::vector<std::string> LocalGameService::UnlockedAchievements() const {
  std::vector<std::string> ids;
  // Times are whole seconds, so unlocks within the same second tie and rowid puts them in order.
  for (auto& row : db_->Query("SELECT achievement_id FROM achievements ORDER BY unlocked_at, rowid"))
    ids.push_back(ServiceDatabase::AsText(row[0]));
  return ids;
}

}  // namespace engine

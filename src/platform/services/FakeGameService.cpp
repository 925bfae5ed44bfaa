/*
 * Records each request at once and queues its answer in calls_ for a later Tick. Scores and
 * unlocks are accepted whether or not anyone is signed in.
 */
#include "platform/services/FakeGameService.h"

namespace engine {

void FakeGameService::SignIn(ServiceCallback done) {
  ++signInCalls;
  calls_.After(0, [this, done] {
    // Read when the answer runs, so a scripted failure also signs out a player who was signed in.
    signedIn_ = signInSucceeds;
    if (done)
      done(signInSucceeds ? ServiceResult::Ok() : ServiceResult::Failed(signInFailure));
  });
}

void FakeGameService::ReportScore(int64_t score, const std::string& leaderboardId,
                                  int32_t context, ServiceCallback done) {
  // Lower and repeated scores are kept too, in call order.
  submissions.push_back({leaderboardId, score, context});
  calls_.After(0, [done] { if (done) done(ServiceResult::Ok()); });
}

void FakeGameService::UnlockAchievement(const std::string& achievementId, ServiceCallback done) {
  unlocked.push_back(achievementId);
  calls_.After(0, [done] { if (done) done(ServiceResult::Ok()); });
}

void FakeGameService::ShowLeaderboards(ServiceCallback done) {
  ++leaderboardsShown;
  calls_.After(0, [this, done] {
    if (done)
      done(leaderboardsScreenOpens ? ServiceResult::Ok()
                                   : ServiceResult::Failed(leaderboardsFailure));
  });
}

}  // namespace engine

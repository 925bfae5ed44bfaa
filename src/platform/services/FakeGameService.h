#pragma once
// A scripted game service for tests: sign-in succeeds or fails as set, and every submission,
// unlock and request for the leaderboards screen is recorded. Answers come on the next frame.
#include <string>
#include <vector>

#include "platform/services/DeferredCalls.h"
#include "platform/services/GameService.h"

namespace engine {

class FakeGameService final : public GameService {
 public:
  struct Submission {
    std::string leaderboardId;
    int64_t score;
    int32_t context;
  };
  bool signInSucceeds = true;
  std::string signInFailure = "scripted sign-in failure";
  bool leaderboardsScreenOpens = true;
  std::string leaderboardsFailure = "scripted leaderboards failure";

  int signInCalls = 0;
  int leaderboardsShown = 0;
  std::vector<Submission> submissions;
  std::vector<std::string> unlocked;

  bool IsSignedIn() const override { return signedIn_; }
  void SignIn(ServiceCallback done) override;
  void ReportScore(int64_t score, const std::string& leaderboardId, int32_t context,
                   ServiceCallback done = {}) override;
  void UnlockAchievement(const std::string& achievementId, ServiceCallback done = {}) override;
  void ShowLeaderboards(ServiceCallback done = {}) override;
  void Tick() override { calls_.Tick(); }

 private:
  DeferredCalls calls_;
  bool signedIn_ = false;
};

}  // namespace engine

#pragma once
// The game service as it runs on the desktop: one local player, signed in after a short delay
// (or refused, when the settings say so), leaderboards keeping the best score submitted and
// achievements kept in the game's SQLite file in their own tables, and a leaderboards overlay.
// Only the leaderboards and achievements named in the settings are accepted.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/DeferredCalls.h"
#include "platform/services/GameService.h"
#include "platform/services/GameServiceSettings.h"
#include "platform/services/LeaderboardsView.h"

namespace engine {

class ServiceDatabase;

class LocalGameService final : public GameService {
 public:
  struct Score {
    int64_t score = 0;
    int32_t context = 0;
  };

  LocalGameService(GameServiceSettings settings, std::shared_ptr<ServiceDatabase> database,
                   std::unique_ptr<LeaderboardsView> view);
  ~LocalGameService() override;

  bool IsSignedIn() const override { return signedIn_; }
  void SignIn(ServiceCallback done) override;
  void ReportScore(int64_t score, const std::string& leaderboardId, int32_t context,
                   ServiceCallback done = {}) override;
  void UnlockAchievement(const std::string& achievementId, ServiceCallback done = {}) override;
  void ShowLeaderboards(ServiceCallback done = {}) override;
  void Tick() override { calls_.Tick(); }

  // What is kept, by the service's identifiers.
  std::optional<Score> BestScore(const std::string& leaderboardId) const;
  bool IsUnlocked(const std::string& achievementId) const;
  std::vector<std::string> UnlockedAchievements() const;
  bool overlayOpen() const { return overlayOpen_; }
  GameServiceSettings& settings() { return settings_; }

 private:
  bool Known(const std::vector<GameServiceEntry>& entries, const std::string& id) const;
  void Answer(ServiceCallback done, ServiceResult result);

  GameServiceSettings settings_;
  std::shared_ptr<ServiceDatabase> db_;
  std::unique_ptr<LeaderboardsView> view_;
  DeferredCalls calls_;
  bool signedIn_ = false;
  bool signingIn_ = false;
  std::vector<ServiceCallback> signInWaiting_;
  bool overlayOpen_ = false;
};

}  // namespace engine

#pragma once
// The game-services client: sign-in, leaderboards and achievements. Every callback runs later
// on the frame loop; a failure carries the service's full message.
#include <cstdint>
#include <string>

#include "platform/services/PlatformService.h"
#include "platform/services/ServiceResult.h"

namespace engine {

class GameService : public PlatformService {
 public:
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(ServiceCallback done) = 0;
  // Submits a score to a leaderboard (by the service's identifier), with a context value.
  virtual void ReportScore(int64_t score, const std::string& leaderboardId, int32_t context,
                           ServiceCallback done = {}) = 0;
  virtual void UnlockAchievement(const std::string& achievementId, ServiceCallback done = {}) = 0;
  // Shows the screen of all leaderboards; done runs once the player has closed it.
  virtual void ShowLeaderboards(ServiceCallback done = {}) = 0;
};

}  // namespace engine

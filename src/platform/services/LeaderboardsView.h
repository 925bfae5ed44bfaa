#pragma once
// What the local game service draws: an overlay listing every leaderboard with the player's
// best score and how many achievements are unlocked, with a control that closes it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class LeaderboardsView {
 public:
  struct Line {
    std::string title;
    std::optional<int64_t> best;  // none: nothing submitted yet
  };
  struct Content {
    std::vector<Line> leaderboards;
    int achievementsUnlocked = 0;
    int achievementsTotal = 0;
  };
  virtual ~LeaderboardsView() = default;
  virtual void Open(const Content& content, std::function<void()> closePressed) = 0;
  virtual void Close() = 0;
};

}  // namespace engine

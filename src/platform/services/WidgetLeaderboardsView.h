#pragma once
// The leaderboards overlay drawn with widgets over the game.
#include "platform/services/LeaderboardsView.h"

namespace engine {

class WidgetLeaderboardsView final : public LeaderboardsView {
 public:
  void Open(const Content&, std::function<void()> closePressed) override { close_ = std::move(closePressed); }
  void Close() override { close_ = {}; }

 private:
  std::function<void()> close_;
};

}  // namespace engine

#pragma once
// The leaderboards overlay drawn with widgets: every leaderboard with the player's best, the
// achievements unlocked, and a CLOSE button ("Leaderboards/Panel/CloseButton").
#include "platform/core/Ref.h"
#include "platform/services/LeaderboardsView.h"

namespace engine {

class Button;
class GameObject;

class WidgetLeaderboardsView final : public LeaderboardsView {
 public:
  static constexpr const char* kRootName = "Leaderboards";
  static constexpr int kSortingOrder = 31000;

  ~WidgetLeaderboardsView() override;
  void Open(const Content& content, std::function<void()> closePressed) override;
  void Close() override;

  GameObject* overlay() const { return root_.get(); }
  Button* closeButton() const { return close_.get(); }

 private:
  Ref<GameObject> root_;
  Ref<Button> close_;
};

}  // namespace engine

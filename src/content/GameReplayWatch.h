#pragma once
// Tells the replay recorder about the game scene's games: a game starts when a fresh dummy waits
// at its marker, its HUD score and bone breaks are noted on the timeline, and it ends when the
// results panel shows a scored game. Each finished game is kept (latest and best of the map).
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerMovement;
class ReplayViewer;

class GameReplayWatch : public engine::Component {
 public:
  static constexpr int kBoneBreakMark = 1;
  static constexpr int kSlowMotionMark = 2;

  // The results panel's REPLAY button: opens the viewer on the game just ended; its Back
  // returns to the results.
  static void AddReplayButton(engine::GameObject& resultsCard, GameReplayWatch& watch);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OpenReplay();
  // The number the HUD's score shows now (what the replay's badge shows for this moment).
  static long long ShownScore();
  bool viewerOpen() const { return static_cast<bool>(viewer_); }

 private:
  engine::Ref<PlayerMovement> dummy_;
  int bones_ = 0;
  bool ended_ = false;
  bool slow_ = false;
  engine::Ref<ReplayViewer> viewer_;
};

}  // namespace game

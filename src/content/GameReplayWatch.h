#pragma once
// Tells the replay recorder about the game scene's games: a game starts when a fresh dummy waits
// at its marker, its HUD score and bone breaks are noted on the timeline, and it ends when the
// results panel shows a scored game. Each finished game is kept (latest and best of the map).
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class PlayerMovement;

class GameReplayWatch : public engine::Component {
 public:
  static constexpr int kBoneBreakMark = 1;
  static constexpr int kSlowMotionMark = 2;

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Ref<PlayerMovement> dummy_;
  int bones_ = 0;
  bool ended_ = false;
  bool slow_ = false;
};

}  // namespace game

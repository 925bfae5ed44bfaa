#pragma once
// The arrow launcher of an arrow map: while a game runs it fires an arrow every quarter of a
// second from its own x at a random whole-number height from -50 to 29, a hundred at most per
// attempt. A reset of the launch clears every arrow, stuck ones too.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace game {

class ArrowManager : public engine::Component {
 public:
  static constexpr int kMaxArrows = 100;
  static engine::Ref<ArrowManager> Instance;  // published when the scene starts

  engine::Template go_Arrow;  // the arrow
  float timer = 0;            // seconds since the last shot, counted while a game runs
  engine::Vec3 posStart;      // the launcher's position at scene start; only x is used
  int count = 0;              // arrows fired in this attempt
  std::vector<engine::Ref<engine::GameObject>> arrows;  // slot i holds the i-th arrow

  ArrowManager();
  void Start() override;
  void Update() override;

  void ShotArrow();
  void RessetArrow();
};

}  // namespace game

#pragma once
// Drives the demo car along the course: steady speed, a little bounce, wheels turning.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game::demo {

class DemoDrive : public engine::Component {
 public:
  float speed = 3.0f;  // m/s
  float wheelRadius = 0.4f;
  float startX = -6.0f, endX = 22.0f;
  std::vector<engine::Ref<engine::GameObject>> wheels;

  void Update() override;
};

}  // namespace game::demo

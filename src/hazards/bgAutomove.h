#pragma once
// A backdrop layer that drifts after its target every physics step, turning about the world
// origin towards it (a spherical blend) rather than sliding straight.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace game {

class bgAutomove : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  float smoother = 2;  // drift rate a second

  void FixedUpdate() override;

  // From a towards b as vectors from the origin: the direction turns by t of the angle between
  // them and the length moves by t of the difference; t clamped to 0..1.
  static engine::Vec3 Slerp(engine::Vec3 a, engine::Vec3 b, float t);
};

}  // namespace game

#pragma once
// An arrow: flies straight at a constant speed towards its target point, through whatever it
// meets (the dummy included), until it strikes a "PLATFORM" object and sticks there, tilted,
// moving with what it struck.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class ArrowScript : public engine::Component {
 public:
  float moveSpeed = 1000;  // flying speed = moveSpeed x the physics step length, a second
  engine::Ref<engine::Rigidbody2D> rg2d;
  engine::Ref<engine::GameObject> target;  // a point ahead that fixes the flight direction
  engine::Vec3 direction;                  // unit length, computed on the first frame

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game

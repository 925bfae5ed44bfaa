#include "hazards/ArrowScript.h"

#include "platform/core/Time.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

namespace {
constexpr float kStuckTilt = 10;  // degrees about the axis out of the screen
}

void ArrowScript::Start() {
  if (!target) return;
  const engine::Vec3 d = target->transform().position() - transform().position();
  const float length = d.magnitude();
  direction = length > 0 ? d * (1 / length) : engine::Vec3{};
}

void ArrowScript::FixedUpdate() {
  if (rg2d) rg2d->setVelocity(direction.xy() * (moveSpeed * engine::Time::fixedDeltaTime()));
}

void ArrowScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("PLATFORM")) return;
  if (rg2d) {
    // The body goes at the end of the frame; it must not drift on through the steps left.
    rg2d->setVelocity({});
    engine::Object::Destroy(rg2d.get());
  }
  setEnabled(false);
  transform().setRotation(kStuckTilt);
  gameObject().SetParent(collision.gameObject, true);
}

}  // namespace game

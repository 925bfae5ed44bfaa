#include "hazards/bgAutomove.h"

#include <cmath>

#include "platform/core/Time.h"

namespace game {

namespace {
float Dot(engine::Vec3 a, engine::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
engine::Vec3 Cross(engine::Vec3 a, engine::Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
}  // namespace

engine::Vec3 bgAutomove::Slerp(engine::Vec3 a, engine::Vec3 b, float t) {
  t = engine::Mathf::Clamp01(t);
  const float la = a.magnitude(), lb = b.magnitude();
  if (la < 1e-6f || lb < 1e-6f) return engine::Vec3::Lerp(a, b, t);
  const engine::Vec3 ua = a * (1 / la), ub = b * (1 / lb);
  const float cosAngle = engine::Mathf::Clamp(Dot(ua, ub), -1, 1);
  // atan2 keeps small angles exact, where acos of a cosine near 1 does not.
  const float angle = std::atan2(Cross(ua, ub).magnitude(), cosAngle);
  const float length = la + (lb - la) * t;
  if (angle < 1e-5f) return ua * length;
  // The unit vector in the plane of a and b at right angles to a, on b's side. Opposite
  // vectors span no plane: turn about z, the axis out of the screen.
  engine::Vec3 across = ub - ua * cosAngle;
  float acrossLength = across.magnitude();
  if (acrossLength < 1e-6f) {
    across = {-ua.y, ua.x, 0};
    acrossLength = across.magnitude();
    if (acrossLength < 1e-6f) across = {1, 0, 0}, acrossLength = 1;
  }
  across = across * (1 / acrossLength);
  const float turned = angle * t;
  return (ua * std::cos(turned) + across * std::sin(turned)) * length;
}

void bgAutomove::FixedUpdate() {
  if (!target) return;
  const engine::Vec3 goal = target->transform().position();
  engine::Transform& t = transform();
  t.setPosition(Slerp(t.position(), {goal.x, goal.y, 0}, smoother * engine::Time::fixedDeltaTime()));
}

}  // namespace game

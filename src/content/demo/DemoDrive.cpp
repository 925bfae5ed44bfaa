/*
 * Derives the car's x, bob and tilt from the clock alone, so only the wheels' rotation accumulates
 * from frame to frame.
 */
#include "content/demo/DemoDrive.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game::demo {

void DemoDrive::Update() {
  const float t = static_cast<float>(engine::Time::time());
  const float span = endX - startX;
  // With the defaults the span is 28: after 10 s, 30 wraps to 2 and x is -4.
  float x = startX + std::fmod(speed * t, span);
  engine::Vec3 p = transform().position();
  transform().setPosition({x, -2.8f + 0.04f * std::sin(t * 9.0f), p.z});
  transform().setRotation(1.5f * std::sin(t * 4.0f));
  const float spin = -speed * engine::Time::deltaTime() / wheelRadius * engine::Mathf::Rad2Deg;
  for (auto& w : wheels)
    if (w) w->transform().Rotate(spin);
}

}  // namespace game::demo

/*
 * Emits a burst of puffs every period, moves and ages them in Update, and draws what is left in
 * Draw. Both share puffs_, which holds world positions, so puffs already in flight don't follow
 * the emitter.
 */
#include "content/demo/DemoPuffs.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game::demo {

void DemoPuffs::Update() {
  const float dt = engine::Time::deltaTime();
  untilNext_ -= dt;
  if (untilNext_ <= 0) {
    // Adding the period instead of assigning it carries the overshoot over, so the rhythm doesn't
    // drift with the frame rate.
    untilNext_ += period;
    engine::Vec2 origin = transform().position().xy();
    for (int i = 0; i < count; ++i) {
      float angle = engine::Random::Range(15.0f, 165.0f);
      float speed = engine::Random::Range(1.0f, 3.5f);
      puffs_.push_back({origin, engine::Vec2{speed, 0}.Rotated(angle), 0.0f, engine::Random::Range(0.25f, 0.5f),
                        engine::Random::Range(-90.0f, 90.0f), engine::Random::Range(0.0f, 360.0f)});
    }
  }
  for (Puff& p : puffs_) {
    p.age += dt;
    // The drag fraction is capped at 1, so a long frame stops a puff at most and never reverses
    // it.
    p.velocity = p.velocity * (1 - std::min(1.0f, 2.0f * dt)) + engine::Vec2{0, -1.2f} * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(puffs_, [&](const Puff& p) { return p.age >= lifetime; });
}

void DemoPuffs::Draw(engine::DrawList& list) {
  for (const Puff& p : puffs_) {
    // Stays below 1 because Update removes older puffs; size grows towards 2.6 times as alpha
    // falls to 0.
    float life = p.age / lifetime;
    float size = p.size * (1 + 1.6f * life);
    list.Add(engine::SpriteDraw{.sprite = sprite.get(),
                                .position = p.position,
                                .size = {size, size},
                                .rotation = p.rotation,
                                .color = color.WithAlpha(0.85f * (1 - life)),
                                .sortingOrder = sortingOrder});
  }
}

}  // namespace game::demo

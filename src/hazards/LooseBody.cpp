/*
 * Each body records its starting pose in Awake and joins a shared list, which ResetAll walks to
 * put them all back.
 */
#include "hazards/LooseBody.h"

#include <algorithm>

#include "hazards/HazardReset.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

std::vector<engine::Ref<LooseBody>> LooseBody::bodies_;

void LooseBody::Awake() {
  startPosition_ = transform().position();
  startRotation_ = transform().rotation();
  // The list is static and outlives a scene, so entries whose body is gone are dropped here.
  std::erase_if(bodies_, [](const engine::Ref<LooseBody>& b) { return !b; });
  bodies_.push_back(this);
  HazardReset::Install();
}

void LooseBody::ResetAll() {
  std::erase_if(bodies_, [](const engine::Ref<LooseBody>& b) { return !b; });
  for (auto& body : bodies_) body->PutBack();
}

void LooseBody::PutBack() {
  transform().setPosition(startPosition_);
  transform().setRotation(startRotation_);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    // Otherwise the body would carry its old motion on from the start position.
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    body->WakeUp();
  }
}

}  // namespace game

/*
 * Awake records the pose of the free bodies under this object, and PutBack writes those poses back
 * and stops the bodies.
 */
#include "hazards/LoosePieces.h"

#include "hazards/HazardReset.h"
#include "hazards/TNTScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

engine::Ref<LoosePieces> LoosePieces::Instance;

void LoosePieces::Awake() {
  Instance = this;
  pieces_.clear();
  for (engine::Rigidbody2D* body : gameObject().GetComponentsInChildren<engine::Rigidbody2D>(true)) {
    // Crates are skipped because TNTScript keeps its own record of where they stood.
    if (body->isKinematic() || body->GetComponent<TNTScript>()) continue;
    pieces_.push_back({body, body->transform().position(), body->transform().rotation()});
  }
  if (!pieces_.empty()) HazardReset::Install();
}

void LoosePieces::PutBack() {
  for (Piece& p : pieces_) {
    // A piece destroyed since then is passed over.
    if (!p.body) continue;
    p.body->transform().setPosition(p.position);
    p.body->transform().setRotation(p.rotation);
    p.body->setVelocity({0, 0});
    p.body->setAngularVelocity(0);
  }
}

}  // namespace game

// A fresh Box2D world built from the components in scene order (see RebuildAtNextFlush).
#include <box2d/box2d.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Destroyed at the end of this frame: the object or one above it.
bool Doomed(const GameObject& g) {
  for (const GameObject* o = &g; o; o = o->parent())
    if (o->destroyPending()) return true;
  return false;
}

}  // namespace

void PhysicsWorld::DispatchContacts() {
  dispatching_ = true;
  contacts_->Dispatch();
  dispatching_ = false;
}

void PhysicsWorld::ForgetBuiltObjects(bool stay) {
  PhysicsWorld* world = stay ? this : nullptr;
  for (Rigidbody2D* rb : bodies_.items) {
    rb->body_ = nullptr;
    rb->world_ = world;
    rb->registryIndex_ = -1;
  }
  for (Collider2D* c : colliders_.items) {
    c->fixtures_.clear();
    c->body_ = c->staticBody_ = nullptr;
    c->attached_ = nullptr;
    c->world_ = world;
    c->registryIndex_ = -1;
  }
  for (Joint2D* j : joints_.items) {
    j->joint_ = nullptr;
    j->world_ = world;
    j->registryIndex_ = -1;
  }
  for (Rigidbody2D* rb : pendingBodies_) rb->world_ = world, rb->queued_ = false;
  for (Collider2D* c : pendingColliders_)
    if (c) c->world_ = world, c->queued_ = false;
  for (Joint2D* j : pendingJoints_) j->world_ = world, j->queued_ = false;
  bodies_.items.clear();
  colliders_.items.clear();
  joints_.items.clear();
  pendingBodies_.clear();
  pendingColliders_.clear();
  pendingJoints_.clear();
}

void PhysicsWorld::Rebuild() {
  rebuildRequested_ = false;
  // What Box2D alone knows of each body, put back once it is built again (the build itself takes
  // the pose from the transform).
  struct Kept {
    Rigidbody2D* body;
    b2Vec2 velocity;
    float angularVelocity;
    bool asleep;
  };
  std::vector<Kept> kept;
  for (Rigidbody2D* rb : bodies_.items) {
    b2Body* b = rb->body_;
    // A sleeper the game has moved since is woken, as the flush would have done.
    const bool moved = rb->transform().worldVersion() != rb->syncedVersion_;
    kept.push_back({rb, b->GetLinearVelocity(), b->GetAngularVelocity(), !b->IsAwake() && !moved});
    rb->velocity_ = {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    rb->angularVelocity_ = b->GetAngularVelocity() * Mathf::Rad2Deg;
  }
  ForgetBuiltObjects(true);
  breaking_.clear();
  // Ids decide which side of a pair hears of a contact first: numbered again in scene order.
  // A collider out of the world now takes a new id when it comes back.
  for (Collider2D* c : colliderIds_)
    if (c) c->id_ = 0;
  colliderIds_.assign(1, nullptr);

  // The old world goes without a word to anyone: every component already forgot it.
  const Vec2 g = gravity();
  world_->SetDestructionListener(nullptr);
  world_->SetContactListener(nullptr);
  world_.reset();
  CreateBox2DWorld(g);
  contacts_ = std::make_unique<ContactTracker>(*this);
  flushedVersion_ = ~uint64_t{0};
  rebuiltAtStep_ = stepCount_;

  Engine::Current().ForEachObject([this](GameObject* o) {
    if (!o->activeInHierarchy() || Doomed(*o)) return;
    for (const auto& comp : o->components()) {
      Component* c = comp.get();
      if (!c->enabled() || c->destroyPending()) continue;
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c)) {
        rb->world_ = this;
        QueueBody(rb);
      } else if (auto* collider = dynamic_cast<Collider2D*>(c)) {
        collider->world_ = this;
        collider->id_ = RegisterCollider(collider);
        QueueCollider(collider);
      } else if (auto* joint = dynamic_cast<Joint2D*>(c)) {
        Rigidbody2D* other = joint->connectedBody();
        if (other && (other->destroyPending() || Doomed(other->gameObject()))) continue;
        joint->world_ = this;
        QueueJoint(joint);
      }
    }
  });
  Flush();

  for (const Kept& k : kept) {
    b2Body* b = k.body->body_;
    if (!b) continue;
    b->SetLinearVelocity(k.velocity);
    b->SetAngularVelocity(k.angularVelocity);
    if (k.asleep) b->SetAwake(false);
  }
}

}  // namespace engine

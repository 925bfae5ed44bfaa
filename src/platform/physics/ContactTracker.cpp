#include "platform/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {
Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
Vec2 V2(const b2Vec2& v) { return {v.x, v.y}; }
}  // namespace

// Inside the step, before the solver: the manifold and the impact velocities are fresh.
void ContactTracker::Begin(b2Contact* c) {
  b2Fixture* fa = c->GetFixtureA();
  b2Fixture* fb = c->GetFixtureB();
  uint32_t ia = ColliderOf(fa)->id_, ib = ColliderOf(fb)->id_;
  const bool flip = ia > ib;
  RawEvent e{};
  e.lo = flip ? ib : ia;
  e.hi = flip ? ia : ib;
  e.begin = true;
  e.trigger = fa->IsSensor() || fb->IsSensor();
  e.firstPoint = static_cast<int>(points_.size());
  if (!e.trigger) {
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    const int n = c->GetManifold()->pointCount;
    for (int i = 0; i < n; ++i) points_.push_back({V2(wm.points[i]), {}, wm.separations[i]});
    e.pointCount = n;
    e.normal = flip ? -V2(wm.normal) : V2(wm.normal);
    if (n > 0) {
      b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(wm.points[0]);
      b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(wm.points[0]);
      Vec2 rel = V2(vb - va);
      e.relativeVelocity = flip ? -rel : rel;
    }
  }
  raw_.push_back(e);
}

void ContactTracker::End(b2Contact* c) {
  uint32_t ia = ColliderOf(c->GetFixtureA())->id_, ib = ColliderOf(c->GetFixtureB())->id_;
  RawEvent e{};
  e.lo = std::min(ia, ib);
  e.hi = std::max(ia, ib);
  e.begin = false;
  e.trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
  e.suppressed = world_.inTypeSwitch();
  raw_.push_back(e);
}

void ContactTracker::Dispatch() {
  Process();
  CollectStays();
  // Everything above was decided before any callback runs; callbacks may now change the world
  // freely (their contact changes land in the next batch).
  for (const Event& e : events_) {
    Deliver(e, true);
    Deliver(e, false);
  }
  events_.clear();
  pointsBatch_.clear();
}

void ContactTracker::Process() {
  rawBatch_.swap(raw_);
  pointsBatch_.swap(points_);
  raw_.clear();
  points_.clear();
  const uint64_t step = world_.stepCount();
  for (const RawEvent& r : rawBatch_) {
    const uint64_t key = Key(r.lo, r.hi);
    Pair& p = pairs_[key];
    if (r.begin) {
      if (p.touching++ > 0) continue;
      p.trigger = r.trigger;
      if (p.pendingExit) {  // touching again right after a type switch: no new impact
        p.pendingExit = false;
        --pendingExits_;
        continue;
      }
      p.enteredStep = step;
      events_.push_back({Kind::Enter, r.trigger, r.lo, r.hi, r.firstPoint, r.pointCount, r.normal,
                         r.relativeVelocity});
    } else {
      if (p.touching == 0 || --p.touching > 0) {
        if (p.touching == 0 && !p.pendingExit) pairs_.erase(key);
        continue;
      }
      if (r.suppressed) {
        if (!p.pendingExit) ++pendingExits_;
        p.pendingExit = true;
        p.pendingSince = step;
        continue;
      }
      events_.push_back({Kind::Exit, p.trigger, r.lo, r.hi, 0, 0, {}, {}});
      pairs_.erase(key);
    }
  }
  rawBatch_.clear();
  if (pendingExits_ == 0) return;
  // Box2D finds the pairs of a body that changed type at the end of the next step, and they
  // touch on the one after: pairs not touching again by then did end.
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    if (p.pendingExit && p.touching == 0 && step > p.pendingSince) {
      uint32_t lo = static_cast<uint32_t>(it->first >> 32), hi = static_cast<uint32_t>(it->first);
      events_.push_back({Kind::Exit, p.trigger, lo, hi, 0, 0, {}, {}});
      it = pairs_.erase(it);
      --pendingExits_;
    } else {
      ++it;
    }
  }
}

void ContactTracker::CollectStays() {
  const uint64_t step = world_.stepCount();
  const uint64_t listeners = Collider2D::stayListenerChanges();
  for (auto& [key, p] : pairs_) {
    if (p.touching == 0 || p.enteredStep == step) continue;
    Event e{Kind::Stay, p.trigger, static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key), 0, 0,
            {}, {}};
    if (p.heardAt != listeners) {
      p.heard = HeardBy(e.lo, e.trigger) || HeardBy(e.hi, e.trigger);
      p.heardAt = listeners;
    }
    if (!p.heard) continue;
    if (SnapshotTouching(e)) events_.push_back(e);
  }
}

// Whether a stay of this collider could reach a component: one on its object or its body's
// object whose stay hook is not the empty default (the default clears its bit when first called).
bool ContactTracker::HeardBy(uint32_t id, bool trigger) const {
  Collider2D* c = world_.ColliderById(id);
  if (!c) return false;
  const uint8_t bit = trigger ? Component::kTriggerStay : Component::kCollisionStay;
  GameObject* own = &c->gameObject();
  Rigidbody2D* body = c->attachedRigidbody();
  for (GameObject* target : {own, body ? &body->gameObject() : nullptr}) {
    if (!target) continue;
    for (const auto& comp : target->components())
      if (comp->hooks_ & bit) return true;
    if (target == own && body && &body->gameObject() == own) break;
  }
  return false;
}

// The touching contacts of a pair as they are now. False when there is nothing to report (a
// sleeping pair, or one whose colliders left the world).
bool ContactTracker::SnapshotTouching(Event& e) {
  Collider2D* a = world_.ColliderById(e.lo);
  Collider2D* b = world_.ColliderById(e.hi);
  if (!a || !b || !a->built() || !b->built()) return false;
  b2Body* ba = a->body_;
  b2Body* bb = b->body_;
  if (e.trigger) return true;  // triggers stay on every step while they overlap
  if (!ba->IsAwake() && !bb->IsAwake()) return false;
  e.firstPoint = static_cast<int>(pointsBatch_.size());
  // The pair's contacts are on both bodies' lists, in the same order (newest first). A map block
  // touches everything: walk the two lists side by side and read the one that ends first.
  b2ContactEdge* shorter = ba->GetContactList();
  for (b2ContactEdge *ea = shorter, *eb = bb->GetContactList(); ea; ea = ea->next, eb = eb->next) {
    if (!eb) {
      shorter = bb->GetContactList();
      break;
    }
  }
  for (b2ContactEdge* edge = shorter; edge; edge = edge->next) {
    b2Contact* c = edge->contact;
    if (!c->IsTouching()) continue;
    Collider2D* ca = ColliderOf(c->GetFixtureA());
    Collider2D* cb = ColliderOf(c->GetFixtureB());
    const bool forward = ca == a && cb == b;
    if (!forward && !(ca == b && cb == a)) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    const int n = c->GetManifold()->pointCount;
    if (n > 0 && e.pointCount == 0) {
      e.normal = forward ? V2(wm.normal) : -V2(wm.normal);
      e.relativeVelocity = V2(bb->GetLinearVelocityFromWorldPoint(wm.points[0]) -
                              ba->GetLinearVelocityFromWorldPoint(wm.points[0]));
    }
    for (int i = 0; i < n; ++i) pointsBatch_.push_back({V2(wm.points[i]), {}, wm.separations[i]});
    e.pointCount += n;
  }
  return true;
}

void ContactTracker::Deliver(const Event& e, bool toLo) {
  Collider2D* self = world_.ColliderById(toLo ? e.lo : e.hi);
  Collider2D* other = world_.ColliderById(toLo ? e.hi : e.lo);
  if (!self || !other || self->destroyPending()) return;
  GameObject* own = &self->gameObject();
  Rigidbody2D* selfBody = self->attachedRigidbody();
  GameObject* bodyObject = selfBody ? &selfBody->gameObject() : nullptr;
  GameObject* targets[2] = {own, bodyObject != own ? bodyObject : nullptr};

  if (!e.trigger) {
    Collision2D& c = scratch_;
    c.collider = other;
    c.otherCollider = self;
    c.rigidbody = other->attachedRigidbody();
    c.otherRigidbody = selfBody;
    c.gameObject = &other->gameObject();
    c.transform = &other->transform();
    // Stored from lo towards hi: the receiver wants it from the other side towards itself.
    Vec2 normal = toLo ? -e.normal : e.normal;
    c.relativeVelocity = toLo ? e.relativeVelocity : -e.relativeVelocity;
    c.contacts.clear();
    for (int i = 0; i < e.pointCount; ++i) {
      ContactPoint2D p = pointsBatch_[static_cast<size_t>(e.firstPoint + i)];
      p.normal = normal;
      c.contacts.push_back(p);
    }
    if (e.kind == Kind::Exit && c.rigidbody && selfBody)
      c.relativeVelocity = c.rigidbody->velocity() - selfBody->velocity();
  }

  for (GameObject* target : targets) {
    if (!target || !target->activeInHierarchy() || target->destroyPending()) continue;
    const auto& comps = target->components();
    for (size_t i = 0; i < comps.size(); ++i) {  // by index: a callback may add components
      Component* comp = comps[i].get();
      if (!comp->enabled() || comp->destroyPending()) continue;
      if (e.trigger) {
        switch (e.kind) {
          case Kind::Enter: comp->OnTriggerEnter2D(*other); break;
          case Kind::Stay: comp->OnTriggerStay2D(*other); break;
          case Kind::Exit: comp->OnTriggerExit2D(*other); break;
        }
      } else {
        switch (e.kind) {
          case Kind::Enter: comp->OnCollisionEnter2D(scratch_); break;
          case Kind::Stay: comp->OnCollisionStay2D(scratch_); break;
          case Kind::Exit: comp->OnCollisionExit2D(scratch_); break;
        }
      }
    }
  }
}

}  // namespace engine

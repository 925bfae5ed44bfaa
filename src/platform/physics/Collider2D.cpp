/*
 * Keeps a collider's Box2D fixtures in line with its settings and transform. Enabling queues the
 * collider, and Build later attaches it to a Rigidbody2D's body or to a static body of its own.
 * BuildShapes describes the geometry to a Builder, which either creates fixtures or overwrites the
 * existing ones. Shape changes try the overwrite first and fall back to destroying and rebuilding.
 * Fixtures carry a pointer back to their collider, which the contact queries use to tell which
 * side of a contact is theirs.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsShared.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }

// Box2D asserts on degenerate shapes; these checks keep bad content to a log line.
bool ConvexHullIsSolid(const b2Vec2* v, int n) {
  // Weld as Box2D does, then require three points that enclose an area.
  b2Vec2 kept[b2_maxPolygonVertices];
  // The array holds b2_maxPolygonVertices points, so callers must check the count first, as
  // Polygon does.
  int k = 0;
  for (int i = 0; i < n; ++i) {
    bool unique = true;
    for (int j = 0; j < k; ++j)
      if (b2DistanceSquared(v[i], kept[j]) < (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop))
        unique = false;
    if (unique) kept[k++] = v[i];
  }
  if (k < 3) return false;
  // Largest triangle area over the kept points: a hull of zero area is a line.
  float best = 0;
  for (int a = 0; a < k; ++a)
    for (int b = a + 1; b < k; ++b)
      for (int c = b + 1; c < k; ++c)
        best = std::max(best, std::fabs(b2Cross(kept[b] - kept[a], kept[c] - kept[a])));
  // The cross product is twice the triangle's area, so the limit corresponds to an area of 5e-6: a
  // 0.01 by 0.01 square gives 1e-4 and passes.
  return best > 1e-5f;
}

}  // namespace

// Turns a collider's shapes (object-local, scaled by the transform) into fixtures on its body,
// or, in place, into the geometry of the fixtures it already has.
class Collider2D::Builder final : public Collider2D::Shapes {
 public:
  Builder(Collider2D& c, b2Body* body, Vec2 bodyPos, float bodyRot, bool inPlace)
      : c_(c), body_(body), bodyPos_(bodyPos), bodyRot_(bodyRot), inPlace_(inPlace) {
    Vec3 s = c.transform().lossyScale();
    // A circle cannot become an ellipse, so it takes the larger axis: a scale of (2, -3) gives a
    // factor of 3.
    radiusScale_ = std::max(std::fabs(s.x), std::fabs(s.y));
    // One negative axis mirrors the shape; two negative axes amount to a half turn and do not.
    mirrored_ = s.x * s.y < 0;
  }

  void Circle(Vec2 center, float radius) override {
    b2CircleShape s;
    s.m_p = B2(ToBody(center));
    s.m_radius = std::max(0.0f, radius * radiusScale_);
    Emit(s);
  }

  void Polygon(const Vec2* points, int count) override {
    if (count < 3 || count > b2_maxPolygonVertices) return Skip();
    b2Vec2 v[b2_maxPolygonVertices];
    for (int i = 0; i < count; ++i) v[i] = B2(ToBody(points[i]));
    if (!ConvexHullIsSolid(v, count)) return Skip();
    b2PolygonShape s;
    // Set computes the convex hull itself, so the winding of the points, mirrored or not, does not
    // matter here.
    s.Set(v, count);
    Emit(s);
  }

  void Chain(const Vec2* points, int count, bool loop, bool twoSided) override {
    std::vector<b2Vec2> v;
    for (int i = 0; i < count; ++i) {
      b2Vec2 p = B2(ToBody(points[i]));
      // Drops points within two slops of the last one kept, because Box2D asserts on chain
      // vertices that lie too close together.
      if (v.empty() || b2DistanceSquared(p, v.back()) > 4 * b2_linearSlop * b2_linearSlop)
        v.push_back(p);
    }
    // A loop closes itself, so a last point repeating the first would make an edge of no length.
    if (loop && v.size() > 2 && b2DistanceSquared(v.front(), v.back()) <= 4 * b2_linearSlop * b2_linearSlop)
      v.pop_back();
    if (v.size() < (loop ? 3u : 2u)) return Skip();
    // A mirroring scale reverses the solid side of a one-sided line: keep it where it was.
    if (mirrored_) std::reverse(v.begin(), v.end());
    EmitChain(v, loop);
    // A Box2D chain collides on one side only; a second chain in reverse order covers the other.
    if (twoSided) {
      std::reverse(v.begin(), v.end());
      EmitChain(v, loop);
    }
  }

  bool ok() const { return ok_; }
  int emitted() const { return emitted_; }
  int skipped() const { return skipped_; }

 private:
  // Goes through world space, because the collider may sit on a different object from its body,
  // with its own offset, turn and scale.
  Vec2 ToBody(Vec2 local) const {
    Vec2 w = c_.transform().TransformPoint(local);
    return (w - bodyPos_).Rotated(-bodyRot_);
  }

  void Skip() { ++skipped_; }

  void EmitChain(const std::vector<b2Vec2>& v, bool loop) {
    if (inPlace_) {
      ok_ = false;  // chains own their vertices: rebuilt, never edited
      return;
    }
    b2ChainShape s;
    const int n = static_cast<int>(v.size());
    if (loop) {
      s.CreateLoop(v.data(), n);
    } else {
      // The ghost points continue the end segments in a straight line: for a chain starting (0,0),
      // (1,0) the one before is (-1,0).
      b2Vec2 prev = v[0] + (v[0] - v[1]);
      b2Vec2 next = v[n - 1] + (v[n - 1] - v[n - 2]);
      s.CreateChain(v.data(), n, prev, next);
    }
    Emit(s);
  }

  void Emit(const b2Shape& s) {
    if (inPlace_) {
      // Shapes match fixtures by position, so BuildShapes must emit them in the same order each
      // time for an overwrite to work.
      size_t i = static_cast<size_t>(emitted_++);
      if (i >= c_.fixtures_.size() || c_.fixtures_[i]->GetType() != s.GetType()) {
        ok_ = false;
        return;
      }
      b2Shape* target = c_.fixtures_[i]->GetShape();
      if (s.GetType() == b2Shape::e_circle) {
        *static_cast<b2CircleShape*>(target) = static_cast<const b2CircleShape&>(s);
      } else if (s.GetType() == b2Shape::e_polygon) {
        *static_cast<b2PolygonShape*>(target) = static_cast<const b2PolygonShape&>(s);
      } else {
        ok_ = false;
      }
      return;
    }
    b2FixtureDef fd;
    fd.shape = &s;
    fd.density = c_.density_;
    fd.friction = c_.friction_;
    fd.restitution = c_.bounciness_;
    fd.isSensor = c_.trigger_;
    // Contact queries cast this back to a Collider2D, so the fixtures must not outlive the
    // collider.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c_);
    // CreateFixture clones the shape, so the caller's local one may go out of scope.
    c_.fixtures_.push_back(body_->CreateFixture(&fd));
    ++emitted_;
  }

  Collider2D& c_;
  b2Body* body_;
  Vec2 bodyPos_;
  float bodyRot_;
  bool inPlace_;
  float radiusScale_ = 1;
  bool mirrored_ = false;
  bool ok_ = true;
  int emitted_ = 0;
  int skipped_ = 0;
};

Collider2D::~Collider2D() {
  // Without a world the collider was never registered or queued, so there is nothing to undo.
  if (!world_) return;
  world_->Unqueue(this);
  DestroyFixtures();
  world_->UnregisterCollider(id_);
}

PhysicsWorld& Collider2D::world() {
  if (!world_) world_ = &PhysicsWorld::Get();
  return *world_;
}

const std::string& Collider2D::tag() const { return gameObject().tag(); }
int Collider2D::layer() const { return gameObject().layer(); }

void Collider2D::OnEnable() {
  PhysicsWorld& w = world();
  // The id is kept while the collider is disabled and given back only in the destructor.
  if (!id_) id_ = w.RegisterCollider(this);
  if (!built()) w.QueueCollider(this);
}

void Collider2D::OnDisable() {
  world().Unqueue(this);
  DestroyFixtures();
}

void Collider2D::OnDestroy() { OnDisable(); }

void Collider2D::Build() {
  // Leaves at once when already built or inactive, so repeated calls do no harm.
  if (built() || !enabled() || !gameObject().activeInHierarchy()) return;
  PhysicsWorld& w = world();
  if (!id_) id_ = w.RegisterCollider(this);
  Transform& ct = transform();
  Rigidbody2D* rb = physics_detail::BodyFor(gameObject());
  b2Body* body = rb ? rb->EnsureBody() : nullptr;
  if (built()) return;  // the body took this collider on while it was being built
  Vec2 bodyPos;
  float bodyRot;
  if (body) {
    attached_ = rb;
    bodyPos = rb->transform().position().xy();
    bodyRot = rb->transform().rotation();
  } else {
    attached_ = nullptr;
    bodyPos = ct.position().xy();
    bodyRot = ct.rotation();
    b2BodyDef d;
    d.position = B2(bodyPos);
    d.angle = bodyRot * Mathf::Deg2Rad;
    // A b2BodyDef is static by default, so a collider without a rigidbody becomes fixed scenery.
    body = staticBody_ = w.world_->CreateBody(&d);
  }
  body_ = body;
  // Must follow the choice of attached_, because the search also covers the body's object.
  triggerHeard_ = HeardByTriggerListener();
  Builder b(*this, body, bodyPos, bodyRot, false);
  BuildShapes(b);
  if (b.skipped() > 0)
    Debug::Log("Collider2D on \"" + gameObject().name() + "\": " + std::to_string(b.skipped()) +
               " degenerate shape(s) left out");
  // When no shape was usable, the collider goes back to unbuilt, so a later ShapeChanged can queue
  // it again.
  if (fixtures_.empty()) {
    if (staticBody_) w.world_->DestroyBody(staticBody_);
    staticBody_ = body_ = nullptr;
    attached_ = nullptr;
    return;
  }
  w.colliders_.Add(this, registryIndex_);
  NoteStayListenersChanged();  // its pairs may now reach another body's object
  syncedVersion_ = ct.worldVersion();
  pose_ = &ct;
  ct.setReadByPhysics();
  syncedLayer_ = layer();
  // Scale and relative pose as the fixtures were built; ReshapeInPlace records the same values
  // after an overwrite.
  builtScale_ = ct.lossyScale();
  relativePosition_ = (ct.position().xy() - bodyPos).Rotated(-bodyRot);
  relativeRotation_ = ct.rotation() - bodyRot;
  if (attached_) attached_->ApplyMassData();
}

void Collider2D::DestroyFixtures() {
  if (!world_ || !built()) return;
  world_->colliders_.Remove(this, registryIndex_);
  // The fields are emptied before Box2D destroys anything, because destroying a touching fixture
  // calls the contact listener, which should find this collider already detached.
  std::vector<b2Fixture*> fixtures = std::move(fixtures_);
  fixtures_.clear();
  b2Body* body = body_;
  b2Body* own = staticBody_;
  Rigidbody2D* rb = attached_;
  body_ = staticBody_ = nullptr;
  attached_ = nullptr;
  if (own) {
    world_->world_->DestroyBody(own);  // takes its fixtures and contacts along
    return;
  }
  for (b2Fixture* f : fixtures) body->DestroyFixture(f);
  // The body's mass still includes the removed fixtures until it is worked out again.
  if (rb) rb->ApplyMassData();
}

// For when the body has already been destroyed along with its fixtures: only forgets the pointers,
// then queues an active collider to be built anew.
void Collider2D::FixturesLost() {
  if (!built()) return;
  fixtures_.clear();
  body_ = staticBody_ = nullptr;
  attached_ = nullptr;
  world_->colliders_.Remove(this, registryIndex_);
  if (isActiveAndEnabled()) world_->QueueCollider(this);
}

void Collider2D::ShapeChanged() {
  if (!built()) {
    // Not in the world yet (or nothing valid to build before): build at the next step.
    if (world_ && isActiveAndEnabled()) world_->QueueCollider(this);
    return;
  }
  // Overwriting keeps the fixtures and their contacts, whereas a rebuild ends every contact and
  // begins it again.
  if (ReshapeInPlace()) return;
  DestroyFixtures();
  Build();
}

bool Collider2D::ReshapeInPlace() {
  Transform& ct = transform();
  Vec2 bodyPos = staticBody_ ? ct.position().xy() : attached_->transform().position().xy();
  float bodyRot = staticBody_ ? ct.rotation() : attached_->transform().rotation();
  Builder b(*this, body_, bodyPos, bodyRot, true);
  BuildShapes(b);
  // A failed attempt may have overwritten some fixtures already, so the caller must rebuild after
  // false.
  if (!b.ok() || b.skipped() > 0 || b.emitted() != static_cast<int>(fixtures_.size())) return false;
  if (staticBody_) {
    // A static body's proxies only move when it is placed.
    staticBody_->SetTransform(B2(bodyPos), bodyRot * Mathf::Deg2Rad);
  } else {
    // Kept awake so the next step carries the new shape into the broadphase.
    body_->SetAwake(true);
    attached_->ApplyMassData();
  }
  world_->WakeBodiesTouching(*this);
  builtScale_ = ct.lossyScale();
  relativePosition_ = (ct.position().xy() - bodyPos).Rotated(-bodyRot);
  relativeRotation_ = ct.rotation() - bodyRot;
  return true;
}

// Only for a collider with its own static body. An unmoved one returns early, sparing the
// broadphase update; the squared limit 1e-12 means a distance of 1e-6.
void Collider2D::PlaceStaticBody() {
  Transform& ct = transform();
  b2Vec2 p = B2(ct.position().xy());
  float a = ct.rotation() * Mathf::Deg2Rad;
  if (b2DistanceSquared(p, staticBody_->GetPosition()) < 1e-12f &&
      std::fabs(a - staticBody_->GetAngle()) < 1e-6f)
    return;
  staticBody_->SetTransform(p, a);
  world_->WakeBodiesTouching(*this);
}

void Collider2D::Refilter() {
  // Makes Box2D ask the collision filter again for existing contacts and look for new pairs.
  for (b2Fixture* f : fixtures_) f->Refilter();
}

bool Collider2D::HeardByTriggerListener() const {
  const GameObject* own = &gameObject();
  const GameObject* bodyObject = attached_ ? &attached_->gameObject() : nullptr;
  // When the collider sits on the body's own object, the second entry is null, so its components
  // are not searched twice.
  for (const GameObject* target : {own, bodyObject != own ? bodyObject : nullptr}) {
    if (!target) continue;
    for (const auto& c : target->components())
      if (c->listensToTriggers()) return true;
  }
  return false;
}

void Collider2D::UpdateMaterial() {
  if (!built()) return;
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(friction_);
    f->SetRestitution(bounciness_);
    // Box2D does not update the body's mass on a density change; ApplyMassData at the end does
    // that.
    f->SetDensity(density_);
  }
  // Contacts mix the two materials when they begin: refresh the ones already there.
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    Collider2D* a = reinterpret_cast<Collider2D*>(e->contact->GetFixtureA()->GetUserData().pointer);
    Collider2D* b = reinterpret_cast<Collider2D*>(e->contact->GetFixtureB()->GetUserData().pointer);
    // The list belongs to the body, so it also holds contacts of other colliders attached to it.
    if (a != this && b != this) continue;
    e->contact->ResetFriction();
    e->contact->ResetRestitution();
  }
  if (attached_) attached_->ApplyMassData();
}

void Collider2D::setTrigger(bool trigger) {
  // An unchanged value must not cause a rebuild, which would restart the contacts.
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  if (!built()) return;
  // Rebuilt so that touching pairs end as collisions and begin again as triggers.
  DestroyFixtures();
  Build();
}

void Collider2D::setFriction(float f) {
  friction_ = std::max(0.0f, f);
  UpdateMaterial();
}

void Collider2D::setBounciness(float b) {
  bounciness_ = std::max(0.0f, b);
  UpdateMaterial();
}

void Collider2D::setDensity(float d) {
  // Negative density would give negative mass; at zero the shape adds none.
  density_ = std::max(0.0f, d);
  UpdateMaterial();
}

void Collider2D::setOffset(Vec2 o) {
  offset_ = o;
  ShapeChanged();
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  if (!built()) return false;
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    // Box2D keeps a contact as soon as two bounding boxes overlap, so its presence alone does not
    // mean the shapes touch.
    if (!c->IsTouching()) continue;
    auto* a = reinterpret_cast<Collider2D*>(c->GetFixtureA()->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(c->GetFixtureB()->GetUserData().pointer);
    const Collider2D* other = a == this ? b : (b == this ? a : nullptr);
    if (other && physics_detail::InMask(layerMask, other->layer())) return true;
  }
  return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  if (!built() || !other.built()) return false;
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching()) continue;
    auto* a = reinterpret_cast<Collider2D*>(c->GetFixtureA()->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(c->GetFixtureB()->GetUserData().pointer);
    // Either collider may be fixture A, so both orders are checked.
    if ((a == this && b == &other) || (b == this && a == &other)) return true;
  }
  return false;
}

// Box2D's chains have no inside, so a collider made only of chains contains no point; an unbuilt
// one has no fixtures and also gives false.
bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(B2(worldPoint))) return true;
  return false;
}

}  // namespace engine

#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/PhysicsShared.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

using physics_detail::BodyFor;
using physics_detail::DepthOf;
using physics_detail::InMask;

Rigidbody2D* physics_detail::BodyFor(const GameObject& g) {
  for (const GameObject* o = &g; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->enabled()) return rb;
  return nullptr;
}

namespace {

Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

}  // namespace

// Box2D calls in here; everything it reports is handed to the tracker or the components.
class PhysicsWorld::Callbacks final : public b2ContactListener,
                                      public b2ContactFilter,
                                      public b2DestructionListener {
 public:
  explicit Callbacks(PhysicsWorld& w) : w_(w) {}
  void BeginContact(b2Contact* c) override { w_.contacts_->Begin(c); }
  void EndContact(b2Contact* c) override { w_.contacts_->End(c); }
  // Only asked inside the step, right after the flush refreshed every collider's layer.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    if ((a->IsSensor() || b->IsSensor()) && !ca->triggerHeard_ && !cb->triggerHeard_) return false;
    return w_.LayersCollide(ca->syncedLayer_, cb->syncedLayer_);
  }
  void SayGoodbye(b2Joint* j) override {
    if (auto* joint = reinterpret_cast<Joint2D*>(j->GetUserData().pointer)) joint->JointLost();
  }
  void SayGoodbye(b2Fixture* f) override { ColliderOf(f)->FixturesLost(); }

 private:
  PhysicsWorld& w_;
};

template <class T>
void PhysicsWorld::Registry<T>::Add(T* t, int& index) {
  if (index >= 0) return;
  index = static_cast<int>(items.size());
  items.push_back(t);
}

template <class T>
void PhysicsWorld::Registry<T>::Remove(T* t, int& index) {
  if (index < 0) return;
  T* last = items.back();
  items[static_cast<size_t>(index)] = last;
  last->registryIndex_ = index;
  items.pop_back();
  (void)t;
  index = -1;
}

template struct PhysicsWorld::Registry<Rigidbody2D>;
template struct PhysicsWorld::Registry<Collider2D>;
template struct PhysicsWorld::Registry<Joint2D>;

PhysicsWorld::PhysicsWorld()
    : callbacks_(std::make_unique<Callbacks>(*this)), contacts_(std::make_unique<ContactTracker>(*this)) {
  CreateBox2DWorld({0.0f, -9.81f});
  colliderIds_.push_back(nullptr);  // id 0 is never a collider
}

// A new, empty Box2D world wired to this one (at start, and when rebuilt).
void PhysicsWorld::CreateBox2DWorld(Vec2 gravity) {
  world_ = std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y));
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
  world_->SetDestructionListener(callbacks_.get());
  b2BodyDef ground;
  groundBody_ = world_->CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally go first (the engine clears its scenes before its systems); any left
  // forget their Box2D objects, which the world frees with itself.
  world_->SetDestructionListener(nullptr);
  world_->SetContactListener(nullptr);
  ForgetBuiltObjects(false);
}

PhysicsWorld& PhysicsWorld::Get() {
  Engine& e = Engine::Current();
  if (auto* w = e.GetSystem<PhysicsWorld>()) return *w;
  return *e.AddSystem<PhysicsWorld>();
}

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) {
  world_->SetGravity({g.x, g.y});
  for (Rigidbody2D* rb : bodies_.items) rb->body_->SetAwake(true);
}

size_t PhysicsWorld::contactCount() const { return static_cast<size_t>(world_->GetContactCount()); }

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
  if (!(dt > 0)) return;
  Flush();
  world_->SetContinuousPhysics(continuousPhysics);
  world_->Step(dt, velocityIterations, positionIterations);
  ++stepCount_;
  CacheReactions(dt);
  WriteBackTransforms();
  BreakJoints();
  DispatchContacts();
}

void PhysicsWorld::Flush() {
  if (rebuildRequested_ && !dispatching_) return Rebuild();  // tears down, then flushes anew
  // Queries come in bursts (a probe per wheel every step): with nothing built, moved or
  // relayered since the last flush there is nothing to do. Moved counts only transforms physics
  // reads: the camera and the widgets move every frame.
  if (pendingBodies_.empty() && pendingColliders_.empty() && pendingJoints_.empty() &&
      Transform::physicsChanges() == flushedVersion_ && GameObject::layerChanges() == flushedLayers_ &&
      GameObject::triggerListenersAdded() == flushedListeners_)
    return;
  BuildPending();
  RefreshTriggerListeners();
  const bool relayered = GameObject::layerChanges() != flushedLayers_;
  flushedVersion_ = Transform::physicsChanges();
  flushedLayers_ = GameObject::layerChanges();
  SyncTransforms(relayered);
  // Joints last: they are built between the bodies as they now stand.
  for (size_t i = 0; i < pendingJoints_.size();) {
    Joint2D* j = pendingJoints_[i];
    j->Build();
    if (j->joint_ || !j->queued_) {
      j->queued_ = false;
      pendingJoints_[i] = pendingJoints_.back();
      pendingJoints_.pop_back();
    } else {
      ++i;  // waits for a body that is not in the world yet
    }
  }
}

void PhysicsWorld::BuildPending() {
  for (size_t i = 0; i < pendingBodies_.size(); ++i) {
    Rigidbody2D* rb = pendingBodies_[i];
    rb->queued_ = false;
    rb->EnsureBody();
  }
  pendingBodies_.clear();
  for (size_t i = 0; i < pendingColliders_.size(); ++i) {
    Collider2D* c = pendingColliders_[i];
    if (!c) continue;
    c->queued_ = false;
    if (!c->built()) c->Build();
  }
  pendingColliders_.clear();
}

void PhysicsWorld::RefreshTriggerListeners() {
  if (GameObject::triggerListenersAdded() == flushedListeners_) return;
  flushedListeners_ = GameObject::triggerListenersAdded();
  // A listener added to an object already built: its colliders' untracked trigger pairs are
  // asked again (only those; every other pair already exists), and what rests in them is woken
  // so the overlap is seen on the next step.
  for (Collider2D* c : colliders_.items) {
    if (c->triggerHeard_) continue;
    c->triggerHeard_ = c->HeardByTriggerListener();
    if (!c->triggerHeard_) continue;
    c->Refilter();
    if (c->body_->GetType() == b2_dynamicBody) c->body_->SetAwake(true);
    else WakeBodiesTouching(*c);
  }
}

void PhysicsWorld::SortBodiesByDepth() {
  auto& v = bodies_.items;
  std::stable_sort(v.begin(), v.end(),
                   [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
  for (size_t i = 0; i < v.size(); ++i) v[i]->registryIndex_ = static_cast<int>(i);
  bodiesUnsorted_ = false;
}

void PhysicsWorld::SyncTransforms(bool relayered) {
  for (Rigidbody2D* rb : bodies_.items) {
    Transform& t = *rb->pose_;
    uint64_t v = t.worldVersion();
    if (v == rb->syncedVersion_) continue;
    rb->syncedVersion_ = v;
    b2Body* b = rb->body_;
    Vec3 p = t.position();
    // Transforms carry the total turn (see WriteBackTransforms), so jointed bodies set to
    // angles a game computed stay consistent with each other.
    float current = b->GetAngle();
    float target = t.rotation() * Mathf::Deg2Rad;
    b2Vec2 bp = b->GetPosition();
    if (std::fabs(bp.x - p.x) > 1e-5f || std::fabs(bp.y - p.y) > 1e-5f ||
        std::fabs(target - current) > 1e-5f) {
      b->SetTransform({p.x, p.y}, target);
      b->SetAwake(true);
    }
    int depth = DepthOf(rb->gameObject());
    if (depth != rb->depth_) {
      rb->depth_ = depth;
      bodiesUnsorted_ = true;
    }
  }
  if (bodiesUnsorted_) SortBodiesByDepth();

  // Rebuilding changes the registry: collect first, rebuild after the walk.
  std::vector<Collider2D*> moved, reshaped;
  for (Collider2D* c : colliders_.items) {
    GameObject& g = c->gameObject();
    if (relayered && g.layer() != c->syncedLayer_) {
      c->syncedLayer_ = g.layer();
      c->Refilter();
    }
    uint64_t v = c->pose_->worldVersion();
    if (v == c->syncedVersion_) continue;
    c->syncedVersion_ = v;
    Rigidbody2D* now = BodyFor(g);
    if (now != c->attached_) {
      moved.push_back(c);  // re-parented under another body, or away from its own
      continue;
    }
    Vec3 scale = g.transform().lossyScale();
    bool rescaled = std::fabs(scale.x - c->builtScale_.x) > 1e-6f ||
                    std::fabs(scale.y - c->builtScale_.y) > 1e-6f;
    if (c->staticBody_) {
      if (rescaled) reshaped.push_back(c);
      else c->PlaceStaticBody();
    } else if (&now->gameObject() != &g || rescaled) {
      Transform& bt = now->transform();
      Vec2 rel = (g.transform().position().xy() - bt.position().xy()).Rotated(-bt.rotation());
      float relRot = g.transform().rotation() - bt.rotation();
      if (rescaled || (rel - c->relativePosition_).sqrMagnitude() > 1e-10f ||
          std::fabs(Mathf::DeltaAngle(relRot, c->relativeRotation_)) > 1e-4f)
        reshaped.push_back(c);
    }
  }
  for (Collider2D* c : reshaped) c->ShapeChanged();
  for (Collider2D* c : moved) {
    c->DestroyFixtures();
    c->Build();
  }
}

void PhysicsWorld::CacheReactions(float dt) {
  const float invDt = 1.0f / dt;
  for (Joint2D* j : joints_.items) {
    b2Joint* bj = j->joint_;
    // A sleeping pair was not solved: its impulse is stale, keep what was cached.
    if (!bj->GetBodyA()->IsAwake() && !bj->GetBodyB()->IsAwake()) continue;
    b2Vec2 f = bj->GetReactionForce(invDt);
    float t = bj->GetReactionTorque(invDt);
    float s = j->ownIsB_ ? 1.0f : -1.0f;
    j->reactionForce_ = {f.x * s, f.y * s};
    j->reactionTorque_ = t * s;
    float bf = j->breakForce_, bt = j->breakTorque_;
    if (f.LengthSquared() > bf * bf || std::fabs(t) > bt) breaking_.push_back(j);
  }
}

void PhysicsWorld::WriteBackTransforms() {
  // Parents come before children, so a body's transform is final once it is reached: what is
  // marked synced here is only what this pass moved (everything else was synced by the flush).
  const uint64_t pass = Transform::NewPass();
  for (Rigidbody2D* rb : bodies_.items) {
    b2Body* b = rb->body_;
    if (b->GetType() == b2_staticBody) continue;
    Transform& t = *rb->pose_;
    // A sleeping body keeps its transform unless a body above it just moved it.
    if (!b->IsAwake() && t.worldVersion() == rb->syncedVersion_) continue;
    const b2Vec2& p = b->GetPosition();
    // Not wrapped to 0..360: joints measure total turns, and a teleport takes the transform's
    // angle as it is.
    t.SetWorldPose({p.x, p.y}, b->GetAngle() * Mathf::Rad2Deg, pass);
    rb->syncedVersion_ = t.worldVersion();
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      Collider2D* c = ColliderOf(f);
      c->syncedVersion_ = c->pose_->worldVersion();
    }
  }
  // Only the step has run since the flush before it, and this pass synced what it moved.
  flushedVersion_ = Transform::physicsChanges();
}

void PhysicsWorld::BreakJoints() {
  if (breaking_.empty()) return;
  std::vector<Joint2D*> doomed = std::move(breaking_);
  breaking_.clear();
  std::vector<ObjectHandle> handles;
  for (Joint2D* j : doomed) handles.push_back(j->handle());
  for (size_t i = 0; i < doomed.size(); ++i)
    if (Object::IsAlive(handles[i]) && doomed[i]->joint_) doomed[i]->Break();
}

// ---- registration --------------------------------------------------------------------------

void PhysicsWorld::QueueBody(Rigidbody2D* rb) {
  if (rb->queued_) return;
  rb->queued_ = true;
  pendingBodies_.push_back(rb);
}

void PhysicsWorld::QueueCollider(Collider2D* c) {
  if (c->queued_) return;
  c->queued_ = true;
  pendingColliders_.push_back(c);
}

void PhysicsWorld::QueueJoint(Joint2D* j) {
  if (j->queued_ || j->broken_) return;
  j->queued_ = true;
  pendingJoints_.push_back(j);
}

void PhysicsWorld::Unqueue(Rigidbody2D* rb) {
  if (!rb->queued_) return;
  rb->queued_ = false;
  std::erase(pendingBodies_, rb);
}

void PhysicsWorld::Unqueue(Collider2D* c) {
  if (!c->queued_) return;
  c->queued_ = false;
  // May run while BuildPending walks the list: leave a hole instead of moving entries.
  std::replace(pendingColliders_.begin(), pendingColliders_.end(), c, (Collider2D*)nullptr);
}

void PhysicsWorld::Unqueue(Joint2D* j) {
  if (!j->queued_) return;
  j->queued_ = false;
  std::erase(pendingJoints_, j);
}

uint32_t PhysicsWorld::RegisterCollider(Collider2D* c) {
  colliderIds_.push_back(c);
  return static_cast<uint32_t>(colliderIds_.size() - 1);
}

void PhysicsWorld::UnregisterCollider(uint32_t id) {
  if (id < colliderIds_.size()) colliderIds_[id] = nullptr;
}

// ---- layers --------------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Debug::Log("IgnoreLayerCollision: layers must be 0..31 (got " + std::to_string(a) + ", " +
               std::to_string(b) + ")");
    return;
  }
  if (GetIgnoreLayerCollision(a, b) == ignore) return;
  if (ignore) {
    ignoreMatrix_[a] |= 1u << b;
    ignoreMatrix_[b] |= 1u << a;
  } else {
    ignoreMatrix_[a] &= ~(1u << b);
    ignoreMatrix_[b] &= ~(1u << a);
  }
  // Touching pairs are re-judged on the next step; newly allowed ones are found once their
  // bodies are awake.
  for (Collider2D* c : colliders_.items) {
    int l = c->layer();
    if (l != a && l != b) continue;
    c->Refilter();
    if (!ignore && c->body_ && c->body_->GetType() != b2_staticBody) c->body_->SetAwake(true);
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return !LayersCollide(a, b);
}

void PhysicsWorld::WakeBodiesTouching(const Collider2D& c) {
  struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  for (b2Fixture* f : c.fixtures_) {
    b2Shape* s = f->GetShape();
    for (int i = 0; i < s->GetChildCount(); ++i) {
      b2AABB box;
      s->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
      world_->QueryAABB(&waker, box);
    }
  }
}

// ---- queries -------------------------------------------------------------------------------

namespace {
RaycastHit2D HitOf(Collider2D* c, Vec2 point, Vec2 normal, float distance, float fraction) {
  RaycastHit2D h;
  h.collider = c;
  h.rigidbody = c->attachedRigidbody();
  h.gameObject = &c->gameObject();
  h.transform = &c->transform();
  h.point = point;
  h.normal = normal;
  h.distance = distance;
  h.fraction = fraction;
  return h;
}
}  // namespace

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) {
  Flush();
  struct Query final : b2QueryCallback {
    b2Vec2 p;
    int mask;
    bool triggers;
    Collider2D* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      if (f->IsSensor() && !triggers) return true;
      Collider2D* c = ColliderOf(f);
      if (!InMask(mask, c->layer()) || !f->TestPoint(p)) return true;
      found = c;
      return false;
    }
  } q;
  q.p = {point.x, point.y};
  q.mask = layerMask;
  q.triggers = queriesHitTriggers;
  b2AABB box;
  box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&q, box);
  return q.found;
}

// One walk of the broad-phase tree along the ray: a fixture off the mask is passed over before
// its shape is tested, and the start-inside test rides on the same walk (every tree box that
// holds the start lies on the ray, met in the order a point query meets them). A short ray (a
// wheel's probe) walks the tree by its bounding box instead: that prunes nearly as well, at
// half the work per tree box, and meets the same fixtures in the same order (every box the ray
// itself touches overlaps the ray's bounding box), so it finds the same hit.
RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  Vec2 dir = direction.normalized();
  if (!(distance > 0) || dir.sqrMagnitude() == 0) {
    if (Collider2D* inside = OverlapPoint(origin, layerMask)) return HitOf(inside, origin, -dir, 0, 0);
    return {};
  }
  Flush();
  const b2BroadPhase& tree = world_->GetContactManager().m_broadPhase;
  struct Ray {
    const b2BroadPhase& tree;
    int mask;
    bool triggers;
    b2Vec2 origin;
    b2RayCastInput input{};
    b2Fixture* inside = nullptr;
    b2Fixture* fixture = nullptr;
    b2Vec2 point{}, normal{};
    float fraction = 1;
    // As Box2D's tree walk asks: 0 ends the walk, a fraction clips the ray to it.
    float RayCastCallback(const b2RayCastInput& in, int32 proxyId) {
      const auto* proxy = static_cast<const b2FixtureProxy*>(tree.GetUserData(proxyId));
      b2Fixture* f = proxy->fixture;
      if (f->IsSensor() && !triggers) return in.maxFraction;
      if (!InMask(mask, ColliderOf(f)->layer())) return in.maxFraction;
      if (f->TestPoint(origin)) {  // a start inside a collider: a hit at distance 0
        inside = f;
        return 0;
      }
      b2RayCastOutput out;
      if (!f->RayCast(&out, in, proxy->childIndex)) return in.maxFraction;
      fixture = f;
      fraction = out.fraction;
      point = (1.0f - out.fraction) * in.p1 + out.fraction * in.p2;
      normal = out.normal;
      return out.fraction;  // clip the ray: only closer hits are looked at from now on
    }
    // The walk by bounding box, clipping as the tree walk does.
    bool QueryCallback(int32 proxyId) {
      const float value = RayCastCallback(input, proxyId);
      if (value == 0) return false;
      if (value > 0) input.maxFraction = value;
      return true;
    }
  } ray{tree, layerMask, queriesHitTriggers, {origin.x, origin.y}};
  float length = std::min(distance, 1e6f);
  Vec2 end = origin + dir * length;
  b2RayCastInput& input = ray.input;
  input.p1 = ray.origin;
  input.p2 = {end.x, end.y};
  input.maxFraction = 1;
  constexpr float kShortRay = 2;
  if (length <= kShortRay) {
    b2AABB box;
    box.lowerBound = b2Min(input.p1, input.p2);
    box.upperBound = b2Max(input.p1, input.p2);
    tree.Query(&ray, box);
  } else {
    tree.RayCast(&ray, input);
  }
  if (ray.inside) return HitOf(ColliderOf(ray.inside), origin, -dir, 0, 0);
  if (!ray.fixture) return {};
  return HitOf(ColliderOf(ray.fixture), {ray.point.x, ray.point.y}, {ray.normal.x, ray.normal.y},
               ray.fraction * length, ray.fraction);
}

}  // namespace engine

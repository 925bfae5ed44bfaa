#pragma once
// The 2D rigid-body world: the one owner of every Box2D object. Added to the engine once
// (engine.AddSystem<PhysicsWorld>(), or implicitly by the first physics component); its fixed
// step, in this order:
//   1. builds the bodies, colliders and joints added since the last step (creation order inside
//      a template does not matter: a joint waits for its bodies),
//   2. teleports the bodies whose transform (or a parent's) was set since physics last wrote it,
//   3. steps Box2D with the step length the engine passes (Time.fixedDeltaTime),
//   4. caches every joint's reaction force and torque with that step length,
//   5. writes the poses of simulated bodies into their transforms,
//   6. removes the joints over their break limits (notifying their objects),
//   7. dispatches the buffered collision and trigger callbacks.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

class b2World;
class b2Body;

namespace engine {

class Rigidbody2D;
class Collider2D;
class Joint2D;
class ContactTracker;

class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Physics runs before every other system's fixed step.
  int order() const override { return -1000; }
  void FixedStep(float dt) override;

  // The current engine's world, added on first use.
  static PhysicsWorld& Get();

  Vec2 gravity() const;
  void setGravity(Vec2 g);
  // Solver iterations: ragdolls hold their joints better with more (cost is linear).
  int velocityIterations = 10;
  int positionIterations = 5;
  bool queriesHitTriggers = true;
  // Sweeps moving bodies against static colliders (Box2D's time of impact), so nothing passes
  // through a thin platform. An impact the sweep catches is absorbed by that one contact, so the
  // joints of a ragdoll do not feel it in their reaction force: a game that measures hits by its
  // joints turns this off and keeps its colliders thicker than a step's travel.
  bool continuousPhysics = true;

  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  bool LayersCollide(int layerA, int layerB) const {
    return ((ignoreMatrix_[layerA & 31] >> (layerB & 31)) & 1u) == 0;
  }

  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask);
  Collider2D* OverlapPoint(Vec2 point, int layerMask);

  // Builds what is pending and moves bodies whose transforms were set, so queries and the next
  // step see the scene as it stands now. Runs at the start of every step and before queries.
  void Flush();

  // Throws the Box2D world away at the next flush (the next step or query) and builds a fresh
  // one from the components as they stand, in scene order (scene by scene, parents before
  // children, each object's components in order), as a scene load builds them. Poses,
  // velocities and sleep are kept; the broad-phase tree, pair and contact order, warm-starting
  // impulses, sleep timers and collider ids start afresh, so two scenes that stand the same step
  // the same whatever happened in them before. Contacts begin again: a pair still touching is
  // told Enter at the next step (no Exit). A force added while the rebuild waits does it first;
  // asked for during the collision callbacks, it waits for the next flush after them.
  void RebuildAtNextFlush() { rebuildRequested_ = true; }

  uint64_t stepCount() const { return stepCount_; }
  // Steps since the world was last built afresh (0 while a rebuild waits).
  uint64_t stepsSinceRebuild() const { return rebuildRequested_ ? 0 : stepCount_ - rebuiltAtStep_; }
  // Counts for tests and diagnostics.
  size_t bodyCount() const { return bodies_.items.size(); }
  size_t jointCount() const { return joints_.items.size(); }
  size_t contactCount() const;  // Box2D contacts: every pair whose boxes overlap

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class Joint2D;
  friend class ContactTracker;
  class Callbacks;  // Box2D listener and filter adapters

  template <class T> struct Registry {
    std::vector<T*> items;
    void Add(T* t, int& index);
    void Remove(T* t, int& index);
  };

  // The fresh world (PhysicsWorldRebuild.cpp).
  void CreateBox2DWorld(Vec2 gravity);
  void Rebuild();
  // Every component forgets its Box2D objects and leaves the registries and the build queue;
  // with `stay` they keep this world as theirs (to be built again), else they forget it too.
  void ForgetBuiltObjects(bool stay);
  // The collision callbacks, during which the world is not rebuilt (the tracker is in use).
  void DispatchContacts();

  void BuildPending();
  void SyncTransforms(bool relayered);  // relayered: some object changed its layer
  void WriteBackTransforms();
  void CacheReactions(float dt);
  void BreakJoints();
  void SortBodiesByDepth();
  void RefreshTriggerListeners();

  // Registration, called by the components.
  void QueueBody(Rigidbody2D* rb);
  void QueueCollider(Collider2D* c);
  void QueueJoint(Joint2D* j);
  void Unqueue(Rigidbody2D* rb);
  void Unqueue(Collider2D* c);
  void Unqueue(Joint2D* j);
  uint32_t RegisterCollider(Collider2D* c);
  void UnregisterCollider(uint32_t id);
  Collider2D* ColliderById(uint32_t id) const {
    return id < colliderIds_.size() ? colliderIds_[id] : nullptr;
  }
  // Contacts ended while a body switches type are not reported when they touch again on the
  // next step (switching a dummy kinematic and back must not look like a new impact).
  void BeginTypeSwitch() { ++typeSwitchDepth_; }
  void EndTypeSwitch() { --typeSwitchDepth_; }
  bool inTypeSwitch() const { return typeSwitchDepth_ > 0; }
  void WakeBodiesTouching(const Collider2D& c);

  std::unique_ptr<b2World> world_;
  b2Body* groundBody_ = nullptr;  // the anchor of joints without a connected body
  std::unique_ptr<Callbacks> callbacks_;
  std::unique_ptr<ContactTracker> contacts_;

  Registry<Rigidbody2D> bodies_;    // built bodies, parents before children
  Registry<Collider2D> colliders_;  // built colliders
  Registry<Joint2D> joints_;        // built joints
  std::vector<Rigidbody2D*> pendingBodies_;
  std::vector<Collider2D*> pendingColliders_;
  std::vector<Joint2D*> pendingJoints_;
  std::vector<Joint2D*> breaking_;
  std::vector<Collider2D*> colliderIds_;  // by id; null once destroyed (ids are never reused)
  bool bodiesUnsorted_ = false;

  uint32_t ignoreMatrix_[32] = {};
  uint64_t stepCount_ = 0;
  uint64_t flushedVersion_ = ~uint64_t{0};  // physics-read transform changes, layer stamps at the last flush
  uint64_t flushedLayers_ = 0;
  uint64_t flushedListeners_ = ~uint64_t{0};
  int typeSwitchDepth_ = 0;
  bool rebuildRequested_ = false;
  bool dispatching_ = false;
  uint64_t rebuiltAtStep_ = 0;
};

}  // namespace engine

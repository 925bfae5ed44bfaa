#pragma once
// A simulated body on a GameObject. Its colliders sit on the same object or on children
// without a body of their own. Dynamic by default (moved by gravity, forces and contacts);
// kinematic bodies are held still unless given a velocity and push what they meet.
// Angles in degrees, angular speeds in degrees per second. Settings can be made before the body
// exists (in a template): they are applied when it is built.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  // Kinematic: not moved by forces or gravity; switching to kinematic stops the body, and
  // switching either way keeps a custom mass and inertia.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void setAngularVelocity(float degreesPerSecond);

  // Mass in kilograms (default 1). With useAutoMass the colliders' densities decide it.
  float mass() const;
  void setMass(float m);
  bool useAutoMass() const { return useAutoMass_; }
  void setUseAutoMass(bool autoMass);
  // Rotational inertia about the centre of mass. Computed from the colliders unless set.
  float inertia() const;
  void setInertia(float inertia);
  void ResetInertia();  // back to the value computed from the colliders
  Vec2 centerOfMass() const;       // local to the body
  Vec2 worldCenterOfMass() const;

  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float s);
  float linearDrag() const { return linearDrag_; }
  void setLinearDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);
  // Continuous collision against other moving bodies (fast launched parts). Against static
  // colliders it is always on.
  bool continuous() const { return continuous_; }
  void setContinuous(bool on);

  // Forces act during the next physics step only; impulses change the velocity at once.
  // Ignored on kinematic bodies.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  Vec2 GetPointVelocity(Vec2 worldPoint) const;

  // The body's pose as physics holds it (equal to the transform after a step).
  Vec2 position() const;
  float rotation() const;

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();
  bool sleepingAllowed() const { return sleepingAllowed_; }
  void setSleepingAllowed(bool allowed);

  // Whether any collider of this body touched a collider on a masked layer at the last step
  // (triggers count).
  bool IsTouchingLayers(int layerMask = LayerMask::kEverything) const;

  // Present while the body is in the world (active, enabled).
  bool simulated() const { return body_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  friend class Joint2D;

  // The Box2D body, built now if this component can be in the world.
  b2Body* EnsureBody();
  b2Body* BodyToPush();  // EnsureBody, after a waiting rebuild of the world
  void Build();
  void DestroyBody();
  void ApplyMassData();
  void ApplyType();
  PhysicsWorld& world();

  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  int registryIndex_ = -1;
  bool queued_ = false;
  uint64_t syncedVersion_ = 0;
  Transform* pose_ = nullptr;  // its object's transform, beside what every step reads
  int depth_ = 0;

  bool kinematic_ = false;
  bool useAutoMass_ = false;
  bool customInertia_ = false;
  bool freezeRotation_ = false;
  bool continuous_ = false;
  bool sleepingAllowed_ = true;
  float mass_ = 1;
  float inertia_ = 0;
  float gravityScale_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  // Velocities kept while the body is out of the world.
  Vec2 velocity_;
  float angularVelocity_ = 0;
};

}  // namespace engine

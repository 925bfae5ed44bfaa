#pragma once
// Base of the colliders. A collider joins the nearest enabled Rigidbody2D on its object or its
// parents; without one it is static (it still follows its transform when the game moves it).
// Shapes follow the transform's scale at the moment they are built. The layer and tag of the
// collider are those of its GameObject.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  // What a collider is made of, in its object's local space (offset already applied).
  class Shapes {
   public:
    virtual void Circle(Vec2 center, float radius) = 0;
    virtual void Polygon(const Vec2* points, int count) = 0;  // convex, at most 8 points
    virtual void Chain(const Vec2* points, int count, bool loop, bool twoSided) = 0;

   protected:
    ~Shapes() = default;
  };

  ~Collider2D() override;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  float friction() const { return friction_; }
  void setFriction(float f);
  float bounciness() const { return bounciness_; }
  void setBounciness(float b);
  // Used for the body's centre of mass and inertia (and its mass with useAutoMass).
  float density() const { return density_; }
  void setDensity(float d);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 o);

  // The body this collider moves with (null when static or not in the world).
  Rigidbody2D* attachedRigidbody() const { return attached_; }
  const std::string& tag() const;
  int layer() const;

  // As of the last step; triggers count.
  bool IsTouchingLayers(int layerMask = LayerMask::kEverything) const;
  bool IsTouching(const Collider2D& other) const;
  bool OverlapPoint(Vec2 worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider2D() = default;
  virtual void BuildShapes(Shapes& out) const = 0;
  // Setters of the shape call this: the shapes are rebuilt (in place when their kinds stay the
  // same, so touching contacts persist and a growing shape pushes what it overlaps).
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class ContactTracker;
  class Builder;

  // Builds the fixtures now (on the nearest body, building it first) if this can be in the world.
  void Build();
  void DestroyFixtures();
  void FixturesLost();  // Box2D destroyed them with their body
  bool built() const { return !fixtures_.empty(); }
  bool ReshapeInPlace();
  void Refilter();
  // Whether a component on this collider's object or its body's object overrides a trigger
  // hook. A pair of a trigger and a collider where neither side listens is never tracked
  // (nothing would hear it): a trigger over a heap of loose boxes costs nothing.
  bool HeardByTriggerListener() const;
  void UpdateMaterial();
  void PlaceStaticBody();
  PhysicsWorld& world();

  std::vector<b2Fixture*> fixtures_;
  b2Body* body_ = nullptr;         // the Box2D body the fixtures are on
  b2Body* staticBody_ = nullptr;   // own static body when no Rigidbody2D carries it
  Rigidbody2D* attached_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  uint32_t id_ = 0;
  int registryIndex_ = -1;
  bool queued_ = false;
  uint64_t syncedVersion_ = 0;
  Transform* pose_ = nullptr;  // its object's transform, beside what every step reads
  int syncedLayer_ = 0;
  bool triggerHeard_ = true;  // HeardByTriggerListener() as of the build or the last new listener
  Vec3 builtScale_{1, 1, 1};
  Vec2 relativePosition_;  // pose relative to the body's object when built
  float relativeRotation_ = 0;

  bool trigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;
  Vec2 offset_;
};

}  // namespace engine

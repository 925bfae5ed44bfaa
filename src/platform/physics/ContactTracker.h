#pragma once
// Turns Box2D's contact begin/end notifications (raised inside the step, and outside it when
// fixtures or bodies go away) into per-collider-pair enter / stay / exit callbacks, dispatched
// after the step to the collider's object and, when different, its body's object.
// One Box2D contact exists per fixture pair (and per chain edge), so touching contacts are
// counted per collider pair. Internal to the physics module.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collision2D.h"

class b2Contact;

namespace engine {

class PhysicsWorld;
class Collider2D;

class ContactTracker {
 public:
  explicit ContactTracker(PhysicsWorld& world) : world_(world) {}

  void Begin(b2Contact* contact);
  void End(b2Contact* contact);
  // Processes what happened since the last call and calls the components.
  void Dispatch();

 private:
  enum class Kind : uint8_t { Enter, Stay, Exit };
  struct RawEvent {
    uint32_t lo, hi;  // collider ids, lo < hi
    bool begin;
    bool trigger;
    bool suppressed;  // ended by a body changing type
    int firstPoint, pointCount;
    Vec2 normal;       // from lo towards hi
    Vec2 relativeVelocity;  // hi's velocity minus lo's at the first point
  };
  struct Pair {
    int touching = 0;
    bool trigger = false;
    bool pendingExit = false;
    uint64_t enteredStep = 0;
    uint64_t pendingSince = 0;  // step after which the type switch was seen
    bool heard = false;            // whether a stay of this pair reaches a listener...
    uint64_t heardAt = ~uint64_t{0};  // ...as of this count of listener changes
  };
  struct Event {
    Kind kind;
    bool trigger;
    uint32_t lo, hi;
    int firstPoint, pointCount;
    Vec2 normal;
    Vec2 relativeVelocity;
  };
  static uint64_t Key(uint32_t lo, uint32_t hi) { return (uint64_t(lo) << 32) | hi; }
  void Process();
  void CollectStays();
  bool HeardBy(uint32_t colliderId, bool trigger) const;
  bool SnapshotTouching(Event& e);
  void Deliver(const Event& e, bool toLo);

  PhysicsWorld& world_;
  // Filled by Box2D; swapped out before processing so callbacks can add to a fresh batch.
  std::vector<RawEvent> raw_, rawBatch_;
  std::vector<ContactPoint2D> points_, pointsBatch_;  // contact points (normals unused)
  std::unordered_map<uint64_t, Pair> pairs_;
  int pendingExits_ = 0;
  std::vector<Event> events_;
  Collision2D scratch_;
};

}  // namespace engine

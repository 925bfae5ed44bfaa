#pragma once
// Base of everything a Ref<T> can point at. Each object owns a slot in a registry of
// (index, generation) handles; destroying the object bumps the generation, so every Ref to
// it tests absent from then on without ever touching freed memory.
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never alive
  bool operator==(const ObjectHandle&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle handle() const { return handle_; }
  // True until the end of the frame in which Destroy was called. Inline: every Ref asks it.
  static bool IsAlive(ObjectHandle h) {
    return h.generation != 0 && h.index < slots_.size() && slots_[h.index].generation == h.generation &&
           slots_[h.index].object != nullptr;
  }
  // Marks the object for destruction at the end of this frame (or after a scaled delay).
  static void Destroy(Object* obj, float delaySeconds = 0.0f);
  bool destroyPending() const { return destroyPending_; }

 protected:
  friend class Engine;
  bool destroyPending_ = false;

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  // Empty until the first object (constant-initialised, so safe before any other static).
  static inline std::vector<Slot> slots_;
  static inline std::vector<uint32_t> freeSlots_;
  ObjectHandle handle_;
};

}  // namespace engine

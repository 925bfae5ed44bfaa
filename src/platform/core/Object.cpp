/*
 * Objects take a slot in the shared registry when constructed, freed slots first, and return it
 * when destroyed. Destroy only hands the request to the engine.
 */
#include "platform/core/Object.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace engine {

Object::Object() {
  auto& slots = slots_;
  auto& free = freeSlots_;
  if (slots.empty()) slots.push_back({});  // index 0 is never handed out
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].object = this;
  handle_ = {index, slots[index].generation};
}

Object::~Object() {
  auto& slot = slots_[handle_.index];
  slot.object = nullptr;
  // Outdated handles stop matching before the slot is reused: generation 1 becomes 2.
  ++slot.generation;
  // A wrapped counter skips 0, which IsAlive treats as dead.
  if (slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(handle_.index);
}

void Object::Destroy(Object* obj, float delaySeconds) {
  if (!obj) return;
  Engine::Current().RequestDestroy(obj, delaySeconds);
}

void FatalAbsentRef(const char* typeName) {
  std::fprintf(stderr, "fatal: dereferenced an absent Ref<%s>\n", typeName);
  std::abort();
}

}  // namespace engine

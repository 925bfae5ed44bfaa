#include "platform/core/Object.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace engine {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);  // index 0 is never handed out
  return slots;
}
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}
}  // namespace

Object::Object() {
  auto& slots = Slots();
  auto& free = FreeSlots();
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
  auto& slot = Slots()[handle_.index];
  slot.object = nullptr;
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  FreeSlots().push_back(handle_.index);
}

bool Object::IsAlive(ObjectHandle h) {
  const auto& slots = Slots();
  return h.generation != 0 && h.index < slots.size() && slots[h.index].generation == h.generation &&
         slots[h.index].object != nullptr;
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

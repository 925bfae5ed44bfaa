/*
 * Folds the running state into one number: HashWorld feeds the clock and the random state, then
 * walks each root depth first, parent before children, all into the same Digest. The order of the
 * feeds is part of the result, so moving or adding one changes the hashes.
 */
#include "platform/replay/WorldHash.h"

#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace engine {
namespace {
// FNV-1a, 64 bits.
struct Digest {
  uint64_t h = 0xcbf29ce484222325ull;
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  }
  // Takes the bytes as they lie in memory, so 0.0 and -0.0 hash differently though they compare
  // equal.
  template <class T> void Value(const T& v) { Bytes(&v, sizeof v); }
};

void HashTree(Digest& d, const GameObject& g) {
  // Returning here leaves out the whole subtree, not just this object.
  if (g.presentation()) return;  // it follows the window, which the run may have another size of
  d.Bytes(g.name().data(), g.name().size());
  const Transform& t = g.transform();
  const Vec3 p = t.localPosition(), s = t.localScale();
  const float values[7] = {p.x, p.y, p.z, t.localRotation(), s.x, s.y, s.z};
  d.Bytes(values, sizeof values);
  d.Value(static_cast<uint8_t>(g.activeInHierarchy()));
  for (const auto& c : g.children()) HashTree(d, *c);
}
}  // namespace

uint64_t HashWorld(const Engine& engine) {
  Digest d;
  auto& e = const_cast<Engine&>(engine);
  d.Value(e.time().time);
  d.Value(e.time().fixedStepCount);
  d.Value(e.time().timeScale);
  d.Value(Random::GetState());
  for (const auto& root : e.activeScene().roots()) HashTree(d, *root);
  return d.h;
}

}  // namespace engine

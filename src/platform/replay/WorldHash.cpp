#include "platform/replay/WorldHash.h"

#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace engine {
namespace {
// Eight bytes at a time: each word is folded in with a multiply and a shift (the mixing step of
// a 64-bit multiplicative hash), so a second of play costs a few instructions an object.
struct Digest {
  uint64_t h = 0x243F6A8885A308D3ull;
  void Word(uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (; n >= 8; n -= 8, p += 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      Word(w);
    }
    uint64_t tail = n;
    for (size_t i = 0; i < n; ++i) tail |= static_cast<uint64_t>(p[i]) << (8 * (i + 1));
    Word(tail);
  }
  template <class T> void Value(const T& v) { Bytes(&v, sizeof v); }
};

uint64_t Pair(float a, float b) {
  uint32_t x, y;
  std::memcpy(&x, &a, 4);
  std::memcpy(&y, &b, 4);
  return static_cast<uint64_t>(x) << 32 | y;
}

void HashTree(Digest& d, const GameObject& g) {
  if (g.presentation()) return;  // it follows the window, which the run may have another size of
  d.Bytes(g.name().data(), g.name().size());
  const Transform& t = g.transform();
  const Vec3 p = t.localPosition(), s = t.localScale();
  d.Word(Pair(p.x, p.y));
  d.Word(Pair(p.z, t.localRotation()));
  d.Word(Pair(s.x, s.y));
  d.Word(Pair(s.z, g.activeInHierarchy() ? 1.0f : 0.0f));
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

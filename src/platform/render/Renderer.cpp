#include "platform/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {
size_t g_holes = 0;
// Holes are cleared before each drawing pass; a run that never draws (headless play) clears them
// when a new renderer arrives and they outnumber the live ones.
constexpr size_t kHolesKept = 64;
}  // namespace

int& Renderer::Iterating() {
  static int depth = 0;
  return depth;
}

std::vector<Renderer*>& Renderer::Registry() {
  static std::vector<Renderer*> all;
  return all;
}

Renderer::Renderer() {
  auto& all = Registry();
  if (Iterating() == 0 && g_holes > kHolesKept && g_holes * 2 > all.size()) Compact();
  slot_ = all.size();
  all.push_back(this);
  ++registryVersion_;
}

Renderer::~Renderer() {
  ++registryVersion_;
  auto& all = Registry();
  if (slot_ < all.size() && all[slot_] == this) {
    all[slot_] = nullptr;
    ++g_holes;
  }
}

void Renderer::Compact() {
  if (g_holes == 0) return;
  auto& all = Registry();
  std::erase(all, nullptr);
  for (size_t i = 0; i < all.size(); ++i) all[i]->slot_ = i;
  g_holes = 0;
}

}  // namespace engine

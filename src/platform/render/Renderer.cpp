#include "platform/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {
bool g_hasHoles = false;
}

std::vector<Renderer*>& Renderer::Registry() {
  static std::vector<Renderer*> all;
  return all;
}

Renderer::Renderer() {
  auto& all = Registry();
  slot_ = all.size();
  all.push_back(this);
}

Renderer::~Renderer() {
  auto& all = Registry();
  if (slot_ < all.size() && all[slot_] == this) {
    all[slot_] = nullptr;
    g_hasHoles = true;
  }
}

void Renderer::Compact() {
  if (!g_hasHoles) return;
  auto& all = Registry();
  std::erase(all, nullptr);
  for (size_t i = 0; i < all.size(); ++i) all[i]->slot_ = i;
  g_hasHoles = false;
}

}  // namespace engine

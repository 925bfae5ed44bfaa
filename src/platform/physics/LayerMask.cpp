/*
 * Keeps one table of 32 layer names for the whole process and turns names into layer indices or
 * bit masks by a linear search. An empty string marks an unnamed slot, and AddLayer claims the
 * lowest of these above 0.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Debug.h"

namespace engine {
namespace {
// Layer names are settings of the game, shared by every engine in the process.
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this an empty name would match the first of them.
  if (name.empty()) return -1;
  const auto& n = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return "";
  return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    int l = NameToLayer(name);
    if (l < 0) {
      Debug::Log("LayerMask.GetMask: no layer is named \"" + std::string(name) + "\"");
      continue;
    }
    // Shifting an unsigned 1 keeps layer 31 well defined; layers 0 and 3 give 1 | 8 = 9.
    mask |= 1u << l;
  }
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Debug::Log("LayerMask.SetLayerName: layer " + std::to_string(layer) + " is not 0..31");
    return;
  }
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::AddLayer(std::string name) {
  if (int l = NameToLayer(name); l >= 0) return l;
  auto& n = Names();
  // Starts at 1, so layer 0 is not handed out even if its name was cleared.
  for (int i = 1; i < kLayerCount; ++i)
    if (n[static_cast<size_t>(i)].empty()) {
      n[static_cast<size_t>(i)] = std::move(name);
      return i;
    }
  Debug::Log("LayerMask.AddLayer: all 32 layers are named; \"" + name + "\" was not added");
  return -1;
}

}  // namespace engine

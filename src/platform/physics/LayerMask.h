#pragma once
// The 32 named physics layers. Layer 0 is "Default"; the game names the others at start-up
// (SetLayerName or AddLayer). A mask is an int with bit n set for layer n.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kEverything = -1;  // every bit set

  LayerMask() = default;
  LayerMask(int mask) : value(mask) {}
  operator int() const { return value; }
  int value = 0;

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // The mask of the named layers; an unknown name adds nothing (and logs a line).
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
  static void SetLayerName(int layer, std::string name);
  // The layer already carrying this name, or the first unnamed one (-1 when all 32 are taken).
  static int AddLayer(std::string name);
};

}  // namespace engine

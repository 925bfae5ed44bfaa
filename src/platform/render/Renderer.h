#pragma once
// Base of every component that draws: SpriteRenderer, particle systems, canvases. Each live,
// active and enabled renderer is asked to Draw once per frame during the Render phase, in
// creation order; the draw list then orders items by their sortingOrder.
//
//   class Puffs : public engine::Renderer {
//     void Draw(engine::DrawList& list) override {
//       for (auto& p : puffs_) list.Add(engine::SpriteDraw{.sprite = dot_.get(), ...});
//     }
//   };
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"

namespace engine {

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  // Items draw in ascending order (DrawList).
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) {
    if (order != sortingOrder_) {
      sortingOrder_ = order;
      LookChanged();
    }
  }

  virtual void Draw(DrawList& list) = 0;

  // Moves whenever this renderer's look changes (its order, a sprite renderer's sprite, colour
  // or flips), not when it only moves; lookChanges() moves with any renderer's. A replay
  // writer passes over the renderers of a frame in which it stood still.
  uint64_t lookVersion() const { return lookVersion_; }
  static uint64_t lookChanges() { return lookChanges_; }

  // Every live renderer in creation order (holes of destroyed ones are skipped).
  template <class Fn> static void ForEach(Fn&& fn);
  // Slots in the registry, live and destroyed ones not yet compacted away (for soak checks).
  static size_t RegisteredSlots() { return Registry().size(); }
  // Bumped whenever a renderer is made or goes: unchanged, the set of renderers is the same.
  static uint64_t registryVersion() { return registryVersion_; }

 protected:
  void LookChanged() { lookVersion_ = ++lookChanges_; }

 private:
  static std::vector<Renderer*>& Registry();
  static int& Iterating();
  static void Compact();
  size_t slot_ = 0;
  int sortingOrder_ = 0;
  uint64_t lookVersion_ = 0;
  static inline uint64_t registryVersion_ = 0;
  static inline uint64_t lookChanges_ = 0;
};

template <class Fn>
void Renderer::ForEach(Fn&& fn) {
  Compact();
  auto& all = Registry();
  ++Iterating();  // no compaction while the loop runs: it would move the renderers under it
  for (size_t i = 0; i < all.size(); ++i)  // a Draw may create renderers; index, not iterator
    if (all[i]) fn(*all[i]);
  --Iterating();
}

}  // namespace engine

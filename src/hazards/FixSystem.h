#pragma once
// Lifts the listed particle effects above every sprite of the map when the scene starts.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

namespace game {

class FixSystem : public engine::Component {
 public:
  static constexpr int kSortingOrder = 200;
  std::vector<engine::Ref<engine::Renderer>> renderer;  // the particle effects to lift

  void Start() override;
};

}  // namespace game

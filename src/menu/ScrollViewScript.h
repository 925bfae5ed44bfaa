#pragma once
// Keeps a vertically scrolled content's y within [min, max].
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class ScrollViewScript : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rectContent;
  float min = 0;
  float max = 0;

  void Update() override;
};

}  // namespace game

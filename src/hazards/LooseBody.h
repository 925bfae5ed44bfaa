#pragma once
// A loose box or barrel of a map: knocked about during a game, and put back where the map put it
// when the launch is reset, so the next game meets the pile as the first one did.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace game {

class LooseBody : public engine::Component {
 public:
  void Awake() override;
  // Every loose body of the scene back at its start, standing still.
  static void ResetAll();

 private:
  void PutBack();

  engine::Vec3 startPosition_;
  float startRotation_ = 0;
  static std::vector<engine::Ref<LooseBody>> bodies_;
};

}  // namespace game

#pragma once
// Shows the name of the pose the launch controller has chosen (or, riding, the rider's seat),
// between the pose arrows.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class PlayerControlManager;

class PoseLabel : public engine::Component {
 public:
  engine::Ref<PlayerControlManager> control;
  engine::Ref<engine::Text> text;
  std::vector<std::string> labels;  // by pose index

  void Update() override;
};

}  // namespace game

#pragma once
// The two base colours of a dummy's body parts: entry 0 for an ordinary part, entry 1 for a part
// marked HidenBody.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class FileSetup : public engine::Component {
 public:
  std::array<engine::Color, 2> colorNormal{engine::Color::White(), engine::Color::White()};
};

}  // namespace game

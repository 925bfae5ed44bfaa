#pragma once
// A lookup table from a text key to an angle, for adjusting start poses from the scene.
#include <string_view>
#include <vector>

#include "launch/InfoStart_.h"
#include "platform/core/Component.h"

namespace game {

class InfoStart : public engine::Component {
 public:
  std::vector<InfoStart_> infoStarts;  // searched in order; the first exact match wins
  float temp = 0;                      // the angle of the last successful lookup

  // The angle for key; an unknown key gives the last angle found (0 before any).
  float _getInfo(std::string_view key);
};

}  // namespace game

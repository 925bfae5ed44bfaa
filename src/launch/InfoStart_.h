#pragma once
// One row of a start-pose table: a key and the angle, in degrees, it stands for.
#include <string>

namespace game {

struct InfoStart_ {
  std::string key;
  float angle = 0;
};

}  // namespace game

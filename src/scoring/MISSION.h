#pragma once
// One mission: its description, the coins it pays and its target (bones, flips or whole
// seconds in the air).
#include <string>

namespace game {

struct MISSION {
  std::string infoMission;  // e.g. "AIR 12 SECONDS!"
  int coinCompleted = 0;
  int valueComplete = 0;
};

}  // namespace game

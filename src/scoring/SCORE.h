#pragma once
// One score category of the results: its points per unit of measurement and its line on the
// results panel. `value` and `index` are scene data.

namespace game {

struct SCORE {
  float value = 0;  // points per second in the air, per bone, per flip, per broken vehicle part
  float times = 0;  // the last rounded air time (the air-time category only)
  int index = 0;    // the category's line: its slot in ScoreManager::texts and on the panel
};

}  // namespace game

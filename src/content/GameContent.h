#pragma once
// Everything the game reads from content/: the dummy and its poses, the maps and the tuning of
// the game scene, loaded once and checked (a bad file stops the program with one line naming
// the file and the field). Register() hands the engine the game's templates, its scene "Main",
// the execution orders and the physics layer names.
#include <array>
#include <string>
#include <vector>

#include "content/DummyBuilder.h"
#include "content/MapBuilder.h"
#include "scoring/SCORE.h"

namespace engine {
class Engine;
}

namespace game {

struct Tuning {
  float durationClick = 1;
  float timeScale = 1, timeSacleOnHit = 0.2f, realtimeCDOnHit = 0.3f;
  // The six categories in the score board's fixed order: coins, damage, air time, flips, bones,
  // vehicle parts.
  SCORE coins, damage, airTime, flips, bones, vehicle;
  bool continuousPhysics = false;
  int velocityIterations = 10, positionIterations = 5;
  int dustPool = 12, bloodPool = 12, gearPool = 6;
  float horizontalSmoothTime = 0.12f, verticalSmoothTime = 0.18f, lookAheadTime = 0.25f, maxLookAhead = 3;
};

struct GameData {
  DummyDef dummy;
  std::vector<PoseDef> poses;
  std::vector<MapDef> maps;
  Tuning tuning;
};

class GameContent {
 public:
  static constexpr const char* kMainScene = "Main";

  // Loaded from content/ on first use.
  static const GameData& Data();
  static int mapCount() { return static_cast<int>(Data().maps.size()); }
  static int poseCount() { return static_cast<int>(Data().poses.size()); }

  // Layer names, templates (a dummy per pose, the effects), the scene "Main" and the
  // execution orders (the HUD starts before the launch controller).
  static void Register(engine::Engine& engine);
};

}  // namespace game

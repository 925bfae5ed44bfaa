#pragma once
// The game scene "Main": the map chosen in BadLogic.nameMap at the origin with its backdrop, one
// launch marker per pose, the camera with its follow kit, the launch controller with its poses,
// the HUD, the score board, slow motion, the effect pools, the firework and the in-game sound.
namespace engine {
class Scene;
}

namespace game {

class MainScene {
 public:
  static void Build(engine::Scene& scene);
};

}  // namespace game

#pragma once
// Creates the map chosen in the menu at the world origin when the game scene is built, and hands
// its centre and overview size to the camera preview.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace game {

class CameraEffectBeforeGame;

class MapManager : public engine::Component {
 public:
  std::vector<engine::Template> Maps;  // index = map number
  int indexMap = 0;                    // the map created in this scene
  engine::Ref<CameraEffectBeforeGame> cameraEffect;

  void Awake() override;
};

}  // namespace game

/*
 * Turns the chosen map number into a built map, then passes its overview framing to the camera
 * preview. If the map, its config or the camera effect is missing, the preview keeps its own
 * values.
 */
#include "hazards/MapManager.h"

#include <string>

#include "hazards/CameraEffectBeforeGame.h"
#include "hazards/HazardDice.h"
#include "hazards/MapConfigScript.h"
#include "launch/BadLogic.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace game {

void MapManager::Awake() {
  if (Maps.empty()) {
    engine::Debug::Log("MapManager: no maps to create");
    return;
  }
  // Comes before the map is created, so a hazard drawing numbers as it wakes already uses this
  // visit's seed.
  HazardDice::BeginVisit();
  indexMap = BadLogic::nameMap;
  // With 3 maps, both -1 and 3 fall back to map 0.
  if (indexMap < 0 || indexMap >= static_cast<int>(Maps.size())) {
    engine::Debug::Log("MapManager: there is no map " + std::to_string(indexMap) + "; creating map 0");
    indexMap = 0;
  }
  engine::GameObject* map = engine::Instantiate(Maps[static_cast<size_t>(indexMap)], {0, 0, 0}, 0);
  if (!map) return;
  auto* config = map->GetComponent<MapConfigScript>();
  if (!config || !cameraEffect) return;
  const engine::Vec3 center = config->_Center ? config->_Center->transform().position()
                                              : map->transform().position();
  cameraEffect->setInfo(center, config->sizeCam);
}

}  // namespace game

/*
 * Places a new object by pairing the template and the spawn point of the same index.
 */
#include "vehicles/VehiclesCreatePlayer.h"

#include <string>

#include "platform/core/Debug.h"

namespace game {

engine::GameObject* VehiclesCreatePlayer::_Player(int index) {
  // The negative test comes first because the casts to size_t would turn -1 into a huge index.
  // Both lists are checked, as their lengths may differ.
  if (index < 0 || index >= static_cast<int>(_PlayerPref.size()) ||
      index >= static_cast<int>(posSpawn.size()) || !posSpawn[static_cast<size_t>(index)]) {
    engine::Debug::Log("VehiclesCreatePlayer on " + gameObject().name() + ": no entry " +
                       std::to_string(index));
    return nullptr;
  }
  engine::Vec3 at = posSpawn[static_cast<size_t>(index)]->transform().position();
  engine::GameObject* spawned = engine::Instantiate(_PlayerPref[static_cast<size_t>(index)]);
  if (spawned) spawned->transform().setPosition(at);
  return spawned;
}

}  // namespace game

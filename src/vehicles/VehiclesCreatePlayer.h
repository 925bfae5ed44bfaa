#pragma once
// A spawner: a list of templates and a parallel list of spawn points. The scene's spawner holds
// the eleven vehicles (by vehicle index); every vehicle carries one for its seated riders (by
// seating pose, its spawn points being the seats).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace game {

class VehiclesCreatePlayer : public engine::Component {
 public:
  std::vector<engine::Template> _PlayerPref;               // what can be spawned
  std::vector<engine::Ref<engine::GameObject>> posSpawn;  // where entry i goes

  // A new object from entry `index` at the world position of spawn point `index`, keeping the
  // rotation its template carries. An index outside the lists spawns nothing (logged).
  engine::GameObject* _Player(int index);
};

}  // namespace game

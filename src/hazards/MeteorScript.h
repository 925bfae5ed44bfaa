#pragma once
// The meteor dropper of a meteor map: while a game runs it lets one of its prepared rocks fall
// from a random point in the sky every `secondsDrop` seconds, at most `number` per attempt. A
// reset of the launch replaces the rocks.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace game {

class MeteorScript : public engine::Component {
 public:
  static engine::Ref<MeteorScript> Instance;  // published when the scene starts

  std::vector<engine::Ref<engine::GameObject>> pointSpawn;  // where rocks appear
  engine::Template meteo;                                    // the rock (carries MeteoChil)
  int number = 3;                                            // rocks prepared per attempt
  std::vector<engine::Ref<engine::GameObject>> metes;        // the prepared rocks
  float timer = 0;        // seconds since the last drop, counted while a game runs
  float secondsDrop = 2;  // seconds between drops

  MeteorScript();
  void Start() override;
  void Update() override;

  void _Start();
  void RemoveMetes();
  void _DropMeteo();
};

}  // namespace game

/*
 * _Start fills the list with inactive rocks, Update counts time while a game runs, and _DropMeteo
 * switches on the first inactive rock at a random point. A rock that has been destroyed leaves its
 * slot empty, so the supply runs down until _Start is called again.
 */
#include "hazards/MeteorScript.h"

#include "hazards/HazardDice.h"
#include "hazards/HazardReset.h"
#include "launch/BadLogic.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace game {

engine::Ref<MeteorScript> MeteorScript::Instance;

MeteorScript::MeteorScript() {
  RegisterOperation("_Start", [this] { _Start(); });
  RegisterOperation("RemoveMetes", [this] { RemoveMetes(); });
  RegisterOperation("_DropMeteo", [this] { _DropMeteo(); });
}

void MeteorScript::Start() {
  Instance = this;
  HazardReset::Install();
  _Start();
}

void MeteorScript::_Start() {
  // A negative number counts as none; cast directly to size_t it would become a huge count.
  metes.assign(static_cast<size_t>(number > 0 ? number : 0), {});
  for (auto& slot : metes) {
    engine::GameObject* rock = engine::Instantiate(meteo);
    if (!rock) continue;
    rock->SetActive(false);
    slot = rock;
  }
}

void MeteorScript::Update() {
  if (!BadLogic::playing) return;
  timer += engine::Time::deltaTime();
  if (timer >= secondsDrop) {
    // The surplus is dropped: at an interval of 2 s, a timer of 2.01 restarts from 0, not 0.01.
    timer = 0;
    _DropMeteo();
  }
}

void MeteorScript::_DropMeteo() {
  if (pointSpawn.empty()) {
    engine::Debug::Log("MeteorScript: no spawn points; no rock falls");
    return;
  }
  // Drawn before a free rock is looked for, so the dice advance even when none is left.
  const int k = HazardDice::Range(0, static_cast<int>(pointSpawn.size()));
  for (auto& rock : metes) {
    if (!rock || rock->activeInHierarchy()) continue;
    if (const auto& point = pointSpawn[static_cast<size_t>(k)])
      rock->transform().setPosition(point->transform().position());
    rock->SetActive(true);
    return;
  }
}

void MeteorScript::RemoveMetes() {
  for (auto& rock : metes)
    if (rock) engine::Object::Destroy(rock.get());
}

}  // namespace game

/*
 * Copies are built once and lent out by switching them on. Being inactive is what marks a copy as
 * free, so one is available again as soon as it is switched off, with no call to hand it back.
 */
#include "hazards/CreateObjectPooling.h"

#include <string>

#include "platform/core/GameObject.h"

namespace game {

void CreateObjectPooling::Init() {
  objectsPool.clear();
  if (maxnumOb <= 0) return;
  objectsPool.reserve(static_cast<size_t>(maxnumOb));
  for (int i = 0; i < maxnumOb; ++i) {
    engine::GameObject* copy = engine::Instantiate(pref, &gameObject());
    if (copy) {
      copy->setName(pref.name + std::to_string(i));
      copy->SetActive(false);
    }
    // A failed copy still takes its slot, so slot i always matches name suffix i.
    objectsPool.emplace_back(copy);
  }
}

engine::GameObject* CreateObjectPooling::_ChooseEffect(engine::Vec3 pos) {
  for (const auto& slot : objectsPool) {
    engine::GameObject* copy = slot.get();
    if (!copy || copy->destroyPending() || copy->activeInHierarchy()) continue;
    copy->transform().setPosition(pos);
    // Detached, so a puff stays where the hit was while the pool node moves on.
    copy->SetParent(nullptr, true);
    copy->SetActive(true);
    return copy;
  }
  return nullptr;
}

}  // namespace game

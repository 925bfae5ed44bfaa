/*
 * Forwards each puff request to its own pool, and does nothing when that pool is not assigned.
 */
#include "hazards/DustManager.h"

namespace game {

engine::Ref<DustManager> DustManager::Instance;

void DustManager::Start() { Instance = this; }

void DustManager::play(engine::Vec3 pos) {
  if (obs) obs->_ChooseEffect(pos);
}

void DustManager::playBlood(engine::Vec3 pos) {
  if (Bloods) Bloods->_ChooseEffect(pos);
}

}  // namespace game

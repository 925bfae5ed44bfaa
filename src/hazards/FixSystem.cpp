/*
 * Overwrites each renderer's own sorting order, so the effects share one.
 */
#include "hazards/FixSystem.h"

namespace game {

void FixSystem::Start() {
  for (const auto& r : renderer)
    if (r) r->setSortingOrder(kSortingOrder);
}

}  // namespace game

#pragma once
// The results panel's animator: hidden off to the right until the "show" trigger, then it slides
// in with an overshoot, its ribbon pops, and once it has settled the clip calls "CreditCoins".
#include <memory>

#include "platform/anim/AnimatorController.h"

namespace game::demo {

std::shared_ptr<const engine::AnimatorController> SlideInPanel();

}  // namespace game::demo

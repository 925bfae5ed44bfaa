#pragma once
// One selectable launch pose: its marker in the scene and the dummy template standing in it.
#include "launch/DirectionAddForce.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace game {

struct PoseType {
  engine::Ref<DirectionAddForce> directionAddForce;
  engine::Template playerPref;
};

}  // namespace game

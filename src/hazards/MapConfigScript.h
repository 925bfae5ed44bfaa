#pragma once
// On every map template: where the overview camera centres and how large it must be to show the
// whole map.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class MapConfigScript : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _Center;  // the overview's centre
  float sizeCam = 20;                       // camera size (half the visible height) of the overview
};

}  // namespace game

#pragma once
// Relay to the bounce animation of the map's "Padding2" pad.
#include "hazards/PaddingRelay.h"

namespace game {

class AnimationPadding2 : public PaddingRelay {};

}  // namespace game

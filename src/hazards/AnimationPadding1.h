#pragma once
// Relay to the bounce animation of the map's "Padding1" pad.
#include "hazards/PaddingRelay.h"

namespace game {

class AnimationPadding1 : public PaddingRelay {};

}  // namespace game

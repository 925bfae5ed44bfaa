#pragma once
// Relay to the bounce animation of the map's "Padding" pad.
#include "hazards/PaddingRelay.h"

namespace game {

class AnimationPadding : public PaddingRelay {};

}  // namespace game

#pragma once
// Relay to the bounce animation of the map's "Padding3" pad.
#include "hazards/PaddingRelay.h"

namespace game {

class AnimationPadding3 : public PaddingRelay {};

}  // namespace game

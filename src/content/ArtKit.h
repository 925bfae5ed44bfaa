#pragma once
// Recipes that more than one of the game's art sets draws from, so a widget looks the same
// wherever it appears. Each set names and caches its own sprites.
#include "platform/core/Math.h"
#include "platform/render/SpriteRecipe.h"

namespace game::artkit {

// The rounded button face in canvas units: 120 x 120, lit from above, outlined and nine-sliced,
// tinted by `color`. Resolution and name are the caller's.
engine::SpriteRecipe ButtonRecipe(engine::Color color);

}  // namespace game::artkit

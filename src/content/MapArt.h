#pragma once
// The pictures only maps use beyond their blocks: loose barrels, the far body of the sky (a sun,
// a moon, a ringed planet) and the flat ground that fills a backdrop layer below its skyline.
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace game::mapart {

engine::SpriteRef Barrel(float diameter, const std::string& material);
// "sun" (with a soft glow), "moon" (with craters) or "planet" (with a ring).
engine::SpriteRef FarBody(const std::string& kind, engine::Color color, float diameter);
// A plain rectangle of the layer's colour, without outline.
engine::SpriteRef LayerFill(engine::Color color, engine::Vec2 size);

}  // namespace game::mapart

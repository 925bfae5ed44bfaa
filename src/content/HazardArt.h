#pragma once
// The hazards' pictures, drawn from shape recipes in loud reds and oranges: the TNT crate, the
// meteor rock, the arrow, the launcher and the blast's particles.
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace game::hazardart {

engine::SpriteRef Crate(engine::Vec2 size);
engine::SpriteRef Rock(float diameter);
engine::SpriteRef Arrow(float length, float thickness);
engine::SpriteRef Launcher();
engine::SpriteRef Flame();  // a soft fire puff
engine::SpriteRef Smoke();
engine::SpriteRef ViewIcon();  // an eye
engine::SpriteRef DoneIcon();  // a tick

}  // namespace game::hazardart

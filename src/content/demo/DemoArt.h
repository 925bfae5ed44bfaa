#pragma once
// The demonstration scene's sprites, drawn from recipes in the house style.
#include "platform/render/Sprite.h"

namespace game::demo {

engine::SpriteRef Sky();
engine::SpriteRef Hills(unsigned variant);
engine::SpriteRef CityBlock(float width, float height);
engine::SpriteRef Ground(float width);
engine::SpriteRef Ramp();
engine::SpriteRef Crate();
engine::SpriteRef ExplosiveCrate();
engine::SpriteRef Coin();
engine::SpriteRef Star();
engine::SpriteRef Gear();
engine::SpriteRef ArrowShaft();
engine::SpriteRef Ring();
engine::SpriteRef DustPuff();

// The dummy: crash-test yellow with black joints and quartered target marks.
engine::SpriteRef DummyHead();
engine::SpriteRef DummyTorso();
engine::SpriteRef DummyLimb(float length);
engine::SpriteRef DummyJoint();
// The car.
engine::SpriteRef CarBody();
engine::SpriteRef Wheel();

// Widgets (canvas units); the button face, panel, pill, play and coin icons are the game's own
// (ContentArt).
engine::SpriteRef BarFrame();
engine::SpriteRef BarFill();
engine::SpriteRef IconPause();
engine::SpriteRef IconEye();
engine::SpriteRef TimerRing();

}  // namespace game::demo

#pragma once
// The widget art of the game flow's panels (results, pause, mission banner, the placeholder
// menu), drawn from shape recipes in canvas units in the house style: rounded, outlined, lit
// from above.
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace game::flowart {

engine::SpriteRef PanelCard();                   // cream card with a dark rim (nine-sliced)
engine::SpriteRef Ribbon(engine::Color color);   // a title band (nine-sliced)
engine::SpriteRef ButtonFace(engine::Color color);
engine::SpriteRef Dim();                         // the dark veil behind a modal panel
engine::SpriteRef RowBand();                     // the faint band behind a result line

// Icons, 64 x 64.
engine::SpriteRef IconCoin();
engine::SpriteRef IconDamage();  // a cracked heart
engine::SpriteRef IconAir();     // a clock
engine::SpriteRef IconFlip();    // a round arrow
engine::SpriteRef IconBone();
engine::SpriteRef IconGear();    // broken vehicle parts
engine::SpriteRef IconPause();
engine::SpriteRef IconPlay();
engine::SpriteRef IconHome();
engine::SpriteRef IconAgain();
engine::SpriteRef IconFilm();    // watch an advertisement

inline const engine::Color kGreen = engine::Color::Hex(0x3DBE5C);
inline const engine::Color kBlue = engine::Color::Hex(0x3B8FE0);
inline const engine::Color kOrange = engine::Color::Hex(0xF59A23);
inline const engine::Color kRed = engine::Color::Hex(0xE5484D);
inline const engine::Color kInk = engine::Color::Hex(0x2F3440);

}  // namespace game::flowart

#pragma once
// The start menu's art, drawn from shape recipes in canvas units in the house style: the map
// list's frames and lock and the menu's icons (64 x 64).
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace game::homeart {

engine::SpriteRef LockVeil();  // the dark rounded veil over a map not owned
engine::SpriteRef Frame();     // a map entry's card

engine::SpriteRef IconSoundOn();
engine::SpriteRef IconSoundOff();
engine::SpriteRef IconMusic();
engine::SpriteRef IconTrophy();
engine::SpriteRef IconStar();
engine::SpriteRef IconShare();
engine::SpriteRef IconMore();
engine::SpriteRef IconExit();
engine::SpriteRef IconLock();
engine::SpriteRef IconBack();
engine::SpriteRef Black();  // the fade's full-screen black

}  // namespace game::homeart

#pragma once
// The start menu's art, drawn from shape recipes in canvas units in the house style: the map
// pictures of the map list and the menu's icons (64 x 64).
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace game::homeart {

// A map's picture: its sky, its ground and the feature it is known for ("stairs", "canyon",
// "warehouse"; anything else draws a plain slope).
engine::SpriteRef MapPicture(const std::string& feature, engine::Color skyTop, engine::Color skyBottom);
engine::SpriteRef LockVeil();  // the dark rounded veil over a map not owned
engine::SpriteRef Frame();     // a map entry's card

engine::SpriteRef IconSoundOn();
engine::SpriteRef IconSoundOff();
engine::SpriteRef IconMusic();
engine::SpriteRef IconMusicOff();
engine::SpriteRef IconTrophy();
engine::SpriteRef IconStar();
engine::SpriteRef IconShare();
engine::SpriteRef IconMore();
engine::SpriteRef IconExit();
engine::SpriteRef IconLock();
engine::SpriteRef IconBack();
engine::SpriteRef Black();  // the fade's full-screen black

}  // namespace game::homeart

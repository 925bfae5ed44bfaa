#pragma once
// The art of the daily rewards' widgets, drawn from shape recipes in canvas units in the house
// style: a red gift box with a gold ribbon, the turning light burst behind a reward, the gift
// button's countdown bar and the badge of free views left.
#include "platform/render/Sprite.h"

namespace game::rewardsart {

engine::SpriteRef GiftBox();      // 200 x 200, the box the pop-up shakes
engine::SpriteRef Sunburst();     // 600 x 600, pale gold rays
engine::SpriteRef BarTrack();     // the countdown bar's groove (nine-sliced)
engine::SpriteRef BarFill();      // its gold fill (nine-sliced)
engine::SpriteRef Badge();        // a red disc for the count of free views

}  // namespace game::rewardsart

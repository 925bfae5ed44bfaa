/*
 * Swaps one image between two sprites to mirror a boolean.
 */
#include "menu/ButtonTwoSprite.h"

namespace game {

void ButtonTwoSprite::_Status(bool status) {
  if (img) img->sprite = sprs[status ? 0 : 1];
}

}  // namespace game

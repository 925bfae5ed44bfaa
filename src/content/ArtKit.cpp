/*
 * Builds the nine-sliced button face by chaining steps on one box recipe, lighter shade first.
 */
#include "content/ArtKit.h"

namespace game::artkit {

engine::SpriteRecipe ButtonRecipe(engine::Color color) {
  return engine::SpriteRecipe::Box({120, 120}, color, 30)
      .Gradient(engine::Lighter(color, 0.12f), color)
      .Outline(4)
      .Sliced(40);
}

}  // namespace game::artkit

/*
 * Reads the sprite keys of a stream and creates a sprite for those that are not empty, not found
 * already and parse as a recipe; the rest are passed over uncounted.
 */
#include "platform/replay/ReplaySprites.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRecipe.h"
#include "platform/replay/DrawTrack.h"

namespace engine {

int MakeReplaySprites(const std::vector<uint8_t>& states) {
  DrawTrackReader reader;
  if (!reader.Open(states)) return -1;
  int made = 0;
  for (const std::string& key : reader.spriteKeys()) {
    SpriteRecipe recipe;
    if (key.empty() || Sprite::FindByKey(key) || !SpriteRecipe::FromKey(key, recipe)) continue;
    Sprite::Create(recipe);
    ++made;
  }
  return made;
}

}  // namespace engine

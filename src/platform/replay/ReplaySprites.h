#pragma once
// Makes the sprites a state stream draws, from the recipe keys it names, so a run that never
// built that game (the menu, a fresh process) shows its replay as it was drawn. Sprites this run
// already has are kept; a key that is no recipe's is left out (it draws as a plain rectangle).
#include <cstdint>
#include <vector>

namespace engine {

// The number of sprites made, or -1 when the stream is damaged.
int MakeReplaySprites(const std::vector<uint8_t>& states);

}  // namespace engine

#pragma once
// One 64-bit digest of the running world: the clock (scaled time, physics steps), the random
// generator, and every object of the active scene in hierarchy order (name, active flag, local
// position, rotation and scale, bit for bit). Two runs that hash alike at a moment agree on
// everything that can be seen then.
#include <cstdint>

namespace engine {

class Engine;

uint64_t HashWorld(const Engine& engine);

}  // namespace engine

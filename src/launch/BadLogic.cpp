/*
 * Holds the values the process starts with: map 0, not playing, not paused.
 */
#include "launch/BadLogic.h"

namespace game {

float BadLogic::powerEject = 4000.0f;
int BadLogic::nameMap = 0;
bool BadLogic::playing = false;
bool BadLogic::pause = false;

}  // namespace game

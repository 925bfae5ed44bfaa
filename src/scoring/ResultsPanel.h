#pragma once
// The results panel under the name the score board first knew it by.
#include "scoring/ScoreEndGame.h"

namespace game {
using ResultsPanel = ScoreEndGame;
}  // namespace game

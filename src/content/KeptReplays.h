#pragma once
// The replays kept in the player's data folder (replays/ beside the saved progress): the latest
// game, and the best game of each map. A new best replaces the old one only once its file is
// complete on disk; a failed write leaves the kept files as they were. Nothing is kept while the
// progress lives in memory only (tests, autoplay).
#include <string>

namespace engine {
struct ReplayFile;
}

namespace game {

class KeptReplays {
 public:
  // The folder, or "" when nothing is kept.
  static std::string Folder();
  static std::string LatestPath();
  static std::string BestPath(int map);
  static bool HasBest(int map);
  // Keeps the game as the latest, and as the map's best when it beats the kept one (or none can
  // be read). False when a file could not be written (the reason is logged).
  static bool Keep(const engine::ReplayFile& file, int map);
};

}  // namespace game

#pragma once
// The game service's leaderboards and achievements (the game's constant names, the service's
// identifiers, the titles the overlay shows) and how the local service signs in.
#include <string>
#include <vector>

namespace engine {

struct GameServiceEntry {
  std::string name;   // the game's constant, e.g. "leaderboard_best_score"
  std::string id;     // the identifier configured for the service
  std::string title;  // what the leaderboards overlay shows
};

struct GameServiceSettings {
  double signInSeconds = 0.3;
  bool signInFails = false;
  std::string signInFailureMessage = "Sign-in is switched off in the settings";
  std::vector<GameServiceEntry> leaderboards;
  std::vector<GameServiceEntry> achievements;
};

}  // namespace engine

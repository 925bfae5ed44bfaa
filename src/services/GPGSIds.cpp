/*
 * Translates the game's own leaderboard and achievement names into the identifiers set up for the
 * game service. Both lookups read the settings anew on each call and share one search.
 */
#include "services/GPGSIds.h"

#include <vector>

#include "platform/core/Debug.h"
#include "platform/services/Services.h"

namespace game {
namespace {
std::string Configured(const std::vector<engine::GameServiceEntry>& entries, std::string_view name,
                       const char* kind) {
  // With duplicate names the first entry wins; the comparison is exact, including case.
  for (const auto& e : entries)
    if (e.name == name) return e.id;
  engine::Debug::Log(std::string("GPGSIds: no ") + kind + " \"" + std::string(name) +
                     "\" in the game service settings; sending the name");
  return std::string(name);
}
}  // namespace

std::string GPGSIds::Leaderboard(std::string_view name) {
  return Configured(engine::Services::settings().gameService.leaderboards, name, "leaderboard");
}

std::string GPGSIds::Achievement(std::string_view name) {
  return Configured(engine::Services::settings().gameService.achievements, name, "achievement");
}

}  // namespace game

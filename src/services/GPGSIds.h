#pragma once
// The game's six leaderboards and nineteen achievements. Each constant names an entry of the
// game service's settings (content/settings.json, "gameService"); Leaderboard and Achievement
// give the identifier configured there, which is what the service is sent.
#include <string>
#include <string_view>

namespace game {

struct GPGSIds {
  static constexpr const char* leaderboard_missions = "leaderboard_missions";
  static constexpr const char* leaderboard_maps_unlock = "leaderboard_maps_unlock";
  static constexpr const char* leaderboard_vehicles = "leaderboard_vehicles";
  static constexpr const char* leaderboard_double_coins_time = "leaderboard_double_coins_time";
  static constexpr const char* leaderboard_best_score = "leaderboard_best_score";
  static constexpr const char* leaderboard_total_coins = "leaderboard_total_coins";

  static constexpr const char* achievement_newbie = "achievement_newbie";
  static constexpr const char* achievement_completed_1_mission = "achievement_completed_1_mission";
  static constexpr const char* achievement_completed_3_missions = "achievement_completed_3_missions";
  static constexpr const char* achievement_completed_10_missions = "achievement_completed_10_missions";
  static constexpr const char* achievement_unlocked_5_maps = "achievement_unlocked_5_maps";
  static constexpr const char* achievement_unlocked_10_maps = "achievement_unlocked_10_maps";
  static constexpr const char* achievement_unlocked_15_maps = "achievement_unlocked_15_maps";
  static constexpr const char* achievement_5_vehicles_own = "achievement_5_vehicles_own";
  static constexpr const char* achievement_7_vehicles_own = "achievement_7_vehicles_own";
  static constexpr const char* achievement_11_vehicles_own = "achievement_11_vehicles_own";
  static constexpr const char* achievement_double_coins_10_times = "achievement_double_coins_10_times";
  static constexpr const char* achievement_double_coins_20_times = "achievement_double_coins_20_times";
  static constexpr const char* achievement_double_coins_50_times = "achievement_double_coins_50_times";
  static constexpr const char* achievement_bestscore_1 = "achievement_bestscore_1";
  static constexpr const char* achievement_bestscore2 = "achievement_bestscore2";
  static constexpr const char* achievement_bestscore_3 = "achievement_bestscore_3";
  static constexpr const char* achievement_coin_1 = "achievement_coin_1";
  static constexpr const char* achievement_coins_2 = "achievement_coins_2";
  static constexpr const char* achievement_coins_3 = "achievement_coins_3";

  // The configured identifier; a name the settings lack is sent as it is (and logged).
  static std::string Leaderboard(std::string_view name);
  static std::string Achievement(std::string_view name);
};

}  // namespace game

#pragma once
// The start menu "Home": the long-lived managers, the advertising wrapper, the menu's sound, the
// crash that plays by itself behind the menu, the menu panel (Play, the sound and music
// switches, leaderboards, rating, sharing, more games, quit), the map list with the coin
// display, the daily rewards' widgets and the fade before the game scene loads.
#include <vector>

namespace engine {
class Button;
class Engine;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PanelAnimator;
class SoundMusicManager;
class StartManager;
class SharingController;
struct MapSelectParts;
struct MenuIntroParts;

class HomeScene {
 public:
  static constexpr const char* kName = "Home";

  static void Register(engine::Engine& engine);
  static void Build();
};

}  // namespace game

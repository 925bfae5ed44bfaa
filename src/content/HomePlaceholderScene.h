#pragma once
// The placeholder start menu "Home": a title, the coin balance and a PLAY button back to "Main",
// with the long-lived managers and the scene's advertising wrapper, so that the round trip from
// the game to the menu and back runs. Replaced by the real start menu later.
namespace engine {
class Engine;
}

namespace game {

class HomePlaceholderScene {
 public:
  static constexpr const char* kName = "Home";
  static void Register(engine::Engine& engine);
  // Builds the scene's objects into the scene being loaded.
  static void Build();
};

}  // namespace game

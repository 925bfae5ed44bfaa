#pragma once
// The scenes the command line can open: the game's own and the app's extras ("Demo", "Empty").
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace shell {

class SceneCatalog {
 public:
  // Adds the app's extra scenes to an engine that holds the game's content.
  static void RegisterExtras(engine::Engine& engine);
  // Every scene name, sorted; read from a scratch engine, so no window opens to learn them.
  static std::vector<std::string> Names();
};

}  // namespace shell

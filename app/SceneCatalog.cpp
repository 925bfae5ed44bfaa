/*
 * Gets the scene names by registering the game's content and then the extras on a throwaway
 * engine, and reading back what it holds.
 */
#include "SceneCatalog.h"

#include "content/DemoScene.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"

namespace shell {

void SceneCatalog::RegisterExtras(engine::Engine& engine) {
  engine.RegisterScene("Empty", [](engine::Scene&) {});
  game::RegisterDemoScene(engine);
}

std::vector<std::string> SceneCatalog::Names() {
  engine::Engine scratch;
  game::GameContent::Register(scratch);
  RegisterExtras(scratch);
  return scratch.sceneNames();
}

}  // namespace shell
